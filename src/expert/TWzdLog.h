#pragma once

#include "platform/ota/Expert.h"

class QObject;
class TIDEMenuItem;

// The expert: the one object through which the add-in lives in the host. It owns the
// Tools-menu item and the two global hot keys.
class TWzdLog : public TIExpert {
public:
    TWzdLog();

    QString GetName() override;
    QString GetAuthor() override;
    QString GetComment() override;
    QString GetPage() override;
    HICON GetGlyph() override;
    TExpertStyle GetStyle() override;
    TExpertState GetState() override;
    QString GetIDString() override;
    QString GetMenuText() override;
    void Execute() override;

    // The Tools-menu item's click handler.
    void OnClick(QObject *Sender);

protected:
    ~TWzdLog() override;

private:
    TIDEMenuItem *m_menuItem = nullptr;
};

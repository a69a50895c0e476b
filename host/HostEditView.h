#pragma once

#include "platform/ota/Services.h"

#include <QPointer>

class EditorWindow;

// The view of an editor window: its caret and the first line shown. Columns count characters
// from 1, so a column is its character index plus one.
class HostEditView : public TInterfacedObject<IOTAEditView> {
public:
    explicit HostEditView(EditorWindow *window);

    TOTAEditPos GetCursorPos() override;
    void SetCursorPos(const TOTAEditPos &value) override;
    TOTAEditPos GetTopPos() override;
    void SetTopPos(const TOTAEditPos &value) override;
    // Columns and lines that fit the view.
    QSize GetViewSize() override;
    TOTACharPos PosToCharPos(int pos) override;
    int CharPosToPos(const TOTACharPos &charPos) override;
    void ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos) override;
    // The stand-in highlights nothing: every place is plain text on a plain line.
    void GetAttributeAtPos(const TOTAEditPos &editPos, bool includeMargin, int &element,
                           int &lineFlag) override;
    bool SameView(const InterfacePtr<IOTAEditView> &editView) override;

    EditorWindow *window() const { return m_window; }

private:
    EditorWindow &editorWindow() const;

    QPointer<EditorWindow> m_window;
};

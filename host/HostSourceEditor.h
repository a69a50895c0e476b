#pragma once

#include "platform/ota/Services.h"

#include <QPointer>

class EditorWindow;
class HostEditView;

// The source editor of a unit: its editor window's text, with readers, writers and its one
// view. The selection is the block.
class HostSourceEditor : public TInterfacedObject<IOTASourceEditor> {
public:
    HostSourceEditor(EditorWindow *window, IOTAModule *module);
    ~HostSourceEditor() override;

    int AddNotifier(const InterfacePtr<IOTANotifier> &notifier) override;
    QString GetFileName() override;
    bool GetModified() override;
    InterfacePtr<IOTAModule> GetModule() override;
    bool MarkModified() override;
    void RemoveNotifier(int index) override;
    void Show() override;

    InterfacePtr<IOTAEditReader> CreateReader() override;
    InterfacePtr<IOTAEditWriter> CreateWriter() override;
    InterfacePtr<IOTAEditWriter> CreateUndoableWriter() override;
    int GetEditViewCount() override;
    InterfacePtr<IOTAEditView> GetEditView(int index) override;
    int GetLinesInBuffer() override;
    // The stand-in colours nothing; the highlighter is kept and the one before it returned.
    TOTASyntaxHighlighter SetSyntaxHighlighter(TOTASyntaxHighlighter syntaxHighlighter) override;
    TOTACharPos GetBlockAfter() override;
    TOTACharPos GetBlockStart() override;
    TOTABlockType GetBlockType() override { return m_blockType; }
    bool GetBlockVisible() override;
    void SetBlockAfter(const TOTACharPos &value) override;
    void SetBlockStart(const TOTACharPos &value) override;
    void SetBlockType(TOTABlockType value) override { m_blockType = value; }
    void SetBlockVisible(bool value) override;

    // The module is going: the editor no longer answers for it.
    void detach() { m_module = nullptr; }

private:
    EditorWindow &window() const;
    TOTACharPos charPos(int character) const;
    int character(const TOTACharPos &pos) const;

    QPointer<EditorWindow> m_window;
    IOTAModule *m_module; // owns this editor
    InterfacePtr<HostEditView> m_view;
    QList<InterfacePtr<IOTANotifier>> m_notifiers;
    TOTASyntaxHighlighter m_highlighter = shPascal;
    TOTABlockType m_blockType = btNonInclusive;
};

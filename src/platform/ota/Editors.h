#pragma once

#include "platform/ota/Notifiers.h"
#include "platform/ota/OtaTypes.h"

// The editors of a module: source editors with their readers, writers and views, and form editors.

// One file of a module open in the IDE.
class IOTAEditor : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{D51470B1-DFC0-5CCF-BE8F-42CF21A186DD}");
    virtual int AddNotifier(const InterfacePtr<IOTANotifier> &notifier) = 0;
    virtual QString GetFileName() = 0;
    virtual bool GetModified() = 0;
    virtual InterfacePtr<IOTAModule> GetModule() = 0;
    virtual bool MarkModified() = 0;
    virtual void RemoveNotifier(int index) = 0;
    virtual void Show() = 0;
};

// Reads an editor's text as bytes (UTF-8).
class IOTAEditReader : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{1156F798-8B98-5AB6-A511-0F6CAA56F2E9}");
    // Copies up to count bytes of the text from position into buffer; the number copied.
    virtual int GetText(int position, char *buffer, int count) = 0;
};

// Changes an editor's text from its start onwards; positions count bytes of UTF-8.
class IOTAEditWriter : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{E62B9C8B-F0EB-55FD-B2DD-4D2D60C8861B}");
    virtual void CopyTo(int position) = 0;
    virtual void DeleteTo(int position) = 0;
    virtual void Insert(const char *text) = 0;
    virtual int Position() = 0;
    virtual TOTACharPos GetCurrentPos() = 0;
};

// A view on a source editor: its caret and scroll position.
class IOTAEditView : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{159A7F89-75E4-5167-B682-88AA5CE27570}");
    virtual TOTAEditPos GetCursorPos() = 0;
    virtual void SetCursorPos(const TOTAEditPos &value) = 0;
    virtual TOTAEditPos GetTopPos() = 0;
    virtual void SetTopPos(const TOTAEditPos &value) = 0;
    virtual QSize GetViewSize() = 0;
    virtual TOTACharPos PosToCharPos(int pos) = 0;
    virtual int CharPosToPos(const TOTACharPos &charPos) = 0;
    virtual void ConvertPos(bool edPosToCharPos, TOTAEditPos &editPos, TOTACharPos &charPos) = 0;
    virtual void GetAttributeAtPos(const TOTAEditPos &editPos, bool includeMargin, int &element,
                                   int &lineFlag) = 0;
    virtual bool SameView(const InterfacePtr<IOTAEditView> &editView) = 0;
};

// A module's source file in a code editor.
class IOTASourceEditor : public IOTAEditor {
public:
    using Base = IOTAEditor;
    static constexpr TGUID IID = TGUID::parse("{F17A7BD1-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual InterfacePtr<IOTAEditReader> CreateReader() = 0;
    virtual InterfacePtr<IOTAEditWriter> CreateWriter() = 0;
    virtual InterfacePtr<IOTAEditWriter> CreateUndoableWriter() = 0;
    virtual int GetEditViewCount() = 0;
    virtual InterfacePtr<IOTAEditView> GetEditView(int index) = 0;
    virtual int GetLinesInBuffer() = 0;
    virtual TOTASyntaxHighlighter SetSyntaxHighlighter(TOTASyntaxHighlighter syntaxHighlighter) = 0;
    virtual TOTACharPos GetBlockAfter() = 0;
    virtual TOTACharPos GetBlockStart() = 0;
    virtual TOTABlockType GetBlockType() = 0;
    virtual bool GetBlockVisible() = 0;
    virtual void SetBlockAfter(const TOTACharPos &value) = 0;
    virtual void SetBlockStart(const TOTACharPos &value) = 0;
    virtual void SetBlockType(TOTABlockType value) = 0;
    virtual void SetBlockVisible(bool value) = 0;
};

// A component on a form being designed.
class IOTAComponent : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{709C79A5-C616-537D-81A2-C044C7AA860B}");
    virtual QString GetComponentType() = 0;
    virtual QObject *GetComponentHandle() = 0;
};

// A module's form in the form designer.
class IOTAFormEditor : public IOTAEditor {
public:
    using Base = IOTAEditor;
    static constexpr TGUID IID = TGUID::parse("{F17A7BD2-E07D-11D1-AB0B-00C04FB16FB3}");
    virtual InterfacePtr<IOTAComponent> GetRootComponent() = 0;
    virtual InterfacePtr<IOTAComponent> FindComponent(const QString &name) = 0;
    virtual InterfacePtr<IOTAComponent> GetComponentFromHandle(void *componentHandle) = 0;
    virtual int GetSelCount() = 0;
    virtual InterfacePtr<IOTAComponent> GetSelComponent(int index) = 0;
    virtual InterfacePtr<IOTAComponent> GetCreateParent() = 0;
    virtual InterfacePtr<IOTAComponent>
    CreateComponent(const InterfacePtr<IOTAComponent> &container, const QString &typeName, int x,
                    int y, int w, int h) = 0;
    virtual void GetFormResource(QIODevice *stream) = 0;
};

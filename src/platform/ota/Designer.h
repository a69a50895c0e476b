/*
 * Declares the interfaces for working on a form while it is being designed. INTAFormEditor leads
 * to the IFormDesigner, which finds, creates and names components and event methods, and exchanges
 * the selection as an IDesignerSelections list. The interfaces are reference-counted, but the
 * components themselves pass as plain QObject pointers that keep nothing alive.
 */
#pragma once

#include "platform/ota/Editors.h"
#include "platform/ota/OtaTypes.h"

// The form designer, reached through a form editor.

// The components selected in a designer.
class IDesignerSelections : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{96C6D191-6F0B-532F-A36D-F43A30286A9B}");
    virtual int Add(QObject *item) = 0;
    virtual int Count() = 0;
    virtual QObject *Get(int index) = 0;
};

// Designs a form: its components, selection and event methods.
class IFormDesigner : public IInterface {
public:
    using Base = IInterface;
    static constexpr TGUID IID = TGUID::parse("{732E3A2A-CB89-5AE6-B6AB-0764F3262C45}");
    virtual QString UniqueName(const QString &baseName) = 0;
    virtual QObject *GetRoot() = 0;
    virtual TMethod CreateMethod(const QString &name, const QMetaType &typeData) = 0;
    virtual QString GetMethodName(const TMethod &method) = 0;
    virtual void GetMethods(const QMetaType &typeData, const TGetStrProc &proc) = 0;
    virtual QString GetPrivateDirectory() = 0;
    // The pointer is const and nothing is returned, so the caller must supply an existing list
    // object, which receives the selection and is then read with Count and Get.
    virtual void GetSelections(const InterfacePtr<IDesignerSelections> &list) = 0;
    virtual bool MethodExists(const QString &name) = 0;
    virtual void RenameMethod(const QString &curName, const QString &newName) = 0;
    virtual void SelectComponent(QObject *instance) = 0;
    virtual void SetSelections(const InterfacePtr<IDesignerSelections> &list) = 0;
    virtual void ShowMethod(const QString &name) = 0;
    virtual void GetComponentNames(const QMetaType &typeData, const TGetStrProc &proc) = 0;
    virtual QObject *GetComponent(const QString &name) = 0;
    virtual QString GetNameOfComponent(QObject *component) = 0;
    virtual QObject *GetObject(const QString &name) = 0;
    virtual QString GetObjectName(QObject *instance) = 0;
    virtual void GetObjectNames(const QMetaType &typeData, const TGetStrProc &proc) = 0;
    virtual bool MethodFromAncestor(const TMethod &method) = 0;
    // The class is given by its QMetaObject, for example &QObject::staticMetaObject, not by name.
    // Whoever stores the returned pointer should use a QPointer, which turns null when the
    // component is destroyed.
    virtual QObject *CreateComponent(const QMetaObject *componentClass, QObject *parent, int left,
                                     int top, int width, int height) = 0;
    virtual bool IsComponentLinkable(QObject *component) = 0;
    virtual void MakeComponentLinkable(QObject *component) = 0;
    virtual void Revert(QObject *instance, const QMetaProperty &propInfo) = 0;
    virtual bool GetIsDormant() = 0;
    virtual bool HasInterface() = 0;
    virtual bool HasInterfaceMember(const QString &name) = 0;
    virtual void AddToInterface(int invKind, const QString &name, quint16 vt,
                                const QString &typeInfo) = 0;
    virtual void GetProjectModules(const TGetModuleProc &proc) = 0;
    virtual InterfacePtr<IFormDesigner> GetAncestorDesigner() = 0;
    virtual bool IsSourceReadOnly() = 0;
};

// A form editor's designer and form, in the IDE's own types.
class INTAFormEditor : public IInterface {
public:
    using Base = IInterface;
    // This interface does not derive from IOTAFormEditor, so a form editor is asked for it with
    // Supports. An object that offers both must list both in TInterfacedObject; a single
    // GetFormResource override then serves the two.
    static constexpr TGUID IID = TGUID::parse("{34B2E2CF-E36F-11D1-AB0E-00C04FB16FB3}");
    virtual InterfacePtr<IFormDesigner> GetFormDesigner() = 0;
    virtual void GetFormResource(QIODevice *stream) = 0;
};

#pragma once
// Root of the object model: run-time class information, creation by class
// name and a serialisation hook, in place of the application framework's.

#include <string>

class CArchive;
class CObject;

// Marks a schema number whose objects can be read back from older schemas.
constexpr unsigned VERSIONABLE_SCHEMA = 0x80000000u;

struct CRuntimeClass {
    const char* m_lpszClassName;
    unsigned m_wSchema;                 // 0xFFFF: not serialisable
    CObject* (*m_pfnCreateObject)();    // null: not creatable by name
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that name, or null.
    static const CRuntimeClass* FromName(const std::string& name);
    // Creates an object of the registered class of that name, or returns null.
    static CObject* CreateObject(const std::string& name);
};

// Registers a run-time class under its name; one static instance per class.
struct CRuntimeClassRegistration {
    explicit CRuntimeClassRegistration(const CRuntimeClass* runtimeClass);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;
    bool IsSerializable() const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    static const CRuntimeClass class##class_name;                     \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                 \
    DECLARE_DYNAMIC(class_name)                                       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, creator)               \
    const CRuntimeClass class_name::class##class_name = {                               \
        #class_name, schema, creator, RUNTIME_CLASS(base_name)};                        \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const CRuntimeClassRegistration qzRegister##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name) \
    QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                         \
    CObject* class_name::CreateObject() { return new class_name; }         \
    QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                    \
    CObject* class_name::CreateObject() { return new class_name; }         \
    QZ_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject)

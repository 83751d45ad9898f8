#pragma once

#include <map>
#include <string>

// The data folder's definition settings for the CSV conversion, kept process-wide: the CSV
// encoding name ("vlEncodeDef.conf"), the image field names ("vlImageDef.conf", each name mapped
// to itself) and the template field name ("vlTemplateDef.conf"). The values are static members,
// empty until the first CSV load sets them, and every operation copies in or out. GetInstance
// answers the one instance, which holds no data of its own and is never freed. Only the host's
// thread reads and writes the values; nothing guards them.
class TemplateDefGlobals {
public:
    using NameMap = std::map<std::string, std::string>;

    TemplateDefGlobals(const TemplateDefGlobals&) = delete;
    TemplateDefGlobals& operator=(const TemplateDefGlobals&) = delete;

    // Made with the host allocator on the first call.
    static TemplateDefGlobals* GetInstance();

    void SetEncodeDef(const std::string& encodingName);
    std::string GetEncodeDef() const;

    // Replaces the stored names with a copy of `names`; the stored map itself changes nothing.
    void SetImageDef(const NameMap& names);
    NameMap GetImageDef() const;

    void SetTemplateDef(const std::string& fieldName);
    std::string GetTemplateDef() const;

private:
    TemplateDefGlobals() = default;

    static std::string sEncodeDef;
    static NameMap sImageDef;
    static std::string sTemplateDef;
};

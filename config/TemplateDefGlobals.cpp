/*
 * Stores and answers the three definition values, where each setter copies a value in and each
 * getter answers a copy.
 */
#include "config/TemplateDefGlobals.h"

#include "host/core/base/K2Memory.h"

#include <new>

// Defined at namespace scope, so each value is empty before any setter runs.
std::string TemplateDefGlobals::sEncodeDef;
TemplateDefGlobals::NameMap TemplateDefGlobals::sImageDef;
std::string TemplateDefGlobals::sTemplateDef;

// The function-local static is made once, so every later call answers the same pointer.
TemplateDefGlobals* TemplateDefGlobals::GetInstance()
{
    // Never freed: the object is an empty handle on the static values.
    static TemplateDefGlobals* const sInstance =
        new (K2Memory::RTNew(sizeof(TemplateDefGlobals))) TemplateDefGlobals();
    return sInstance;
}

void TemplateDefGlobals::SetEncodeDef(const std::string& encodingName)
{
    sEncodeDef = encodingName;
}

std::string TemplateDefGlobals::GetEncodeDef() const
{
    return sEncodeDef;
}

void TemplateDefGlobals::SetImageDef(const NameMap& names)
{
    if (&names != &sImageDef) {
        sImageDef = names;
    }
}

TemplateDefGlobals::NameMap TemplateDefGlobals::GetImageDef() const
{
    // Answers a copy, so a caller's changes never reach the stored names.
    return sImageDef;
}

void TemplateDefGlobals::SetTemplateDef(const std::string& fieldName)
{
    sTemplateDef = fieldName;
}

std::string TemplateDefGlobals::GetTemplateDef() const
{
    return sTemplateDef;
}

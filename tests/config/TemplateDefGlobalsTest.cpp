/*
 * Checks that GetInstance always answers the same TemplateDefGlobals, and that its image map is
 * stored and answered by value. The test restores the saved values at the end, because the
 * instance outlives the test.
 */
#include "config/TemplateDefGlobals.h"

#include <gtest/gtest.h>

#include <string>

TEST(TemplateDefGlobals, KeepsCopiesOfTheValuesInTheOneInstance)
{
    TemplateDefGlobals* globals = TemplateDefGlobals::GetInstance();
    ASSERT_NE(globals, nullptr);
    EXPECT_EQ(TemplateDefGlobals::GetInstance(), globals);
    const std::string savedEncoding = globals->GetEncodeDef();
    const TemplateDefGlobals::NameMap savedImages = globals->GetImageDef();
    const std::string savedTemplate = globals->GetTemplateDef();

    TemplateDefGlobals::NameMap images{{"PHOTO", "PHOTO"}};
    globals->SetEncodeDef("Shift_JIS");
    globals->SetImageDef(images);
    globals->SetTemplateDef("TEMPLATE");
    // Changed after SetImageDef, and the change to answered below follows the same idea; the
    // expected map still holds only PHOTO.
    images.emplace("LOGO", "LOGO");
    TemplateDefGlobals::NameMap answered = globals->GetImageDef();
    answered.clear();

    EXPECT_EQ(TemplateDefGlobals::GetInstance()->GetEncodeDef(), "Shift_JIS");
    EXPECT_EQ(TemplateDefGlobals::GetInstance()->GetImageDef(),
              (TemplateDefGlobals::NameMap{{"PHOTO", "PHOTO"}}));
    EXPECT_EQ(TemplateDefGlobals::GetInstance()->GetTemplateDef(), "TEMPLATE");

    globals->SetEncodeDef(savedEncoding);
    globals->SetImageDef(savedImages);
    globals->SetTemplateDef(savedTemplate);
}

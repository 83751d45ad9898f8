/*
 * Implements CAlert's alerts by building a ModalRecord and passing it to the current
 * ModalInteractions, which picks the answer. The three single-button alerts share showOKAlert, and
 * every alert goes through showAlert.
 */
#include "host/ui/CAlert.h"

#include "host/core/strings/PMString.h"
#include "host/ui/ModalInteractions.h"

static std::string shownText(const PMString& text)
{
    return text.GetTranslatedString().GetUTF8String();
}

static int16 showAlert(host::ModalKind kind, const PMString& message,
                       std::initializer_list<const PMString*> buttons, int16 defaultButton,
                       int16 iconType)
{
    host::ModalRecord record;
    record.mKind = kind;
    // mMessage keeps the text as given (a key when it is translatable), while mText holds what is
    // shown.
    record.mMessage = message.GetUTF8String();
    record.mText = shownText(message);
    for (const PMString* button : buttons) {
        // Empty button texts are dropped, e.g. "Yes", "", "No" records two buttons, and
        // defaultButton is passed on unchanged.
        if (!button->IsEmpty()) {
            record.mButtons.push_back(shownText(*button));
        }
    }
    record.mDefaultButton = defaultButton;
    record.mIconType = iconType;
    host::ModalInteractions* modals = host::ModalInteractions::FindCurrent();
    if (!modals) {
        // With no ModalInteractions current, the alert is not recorded and answers its default
        // button.
        return defaultButton;
    }
    return modals->ShowAlert(std::move(record));
}

static int16 showOKAlert(host::ModalKind kind, const PMString& message, int16 iconType)
{
    const PMString ok("OK");
    // Button 1, the only button, is the default.
    return showAlert(kind, message, {&ok}, /*defaultButton=*/1, iconType);
}

int16 CAlert::InformationAlert(const PMString& message)
{
    return showOKAlert(host::ModalKind::kInformationAlert, message, kInformationIcon);
}

int16 CAlert::WarningAlert(const PMString& message)
{
    return showOKAlert(host::ModalKind::kWarningAlert, message, kWarningIcon);
}

int16 CAlert::ErrorAlert(const PMString& message)
{
    return showOKAlert(host::ModalKind::kErrorAlert, message, kErrorIcon);
}

int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
                         const PMString& button3, int16 defaultButton, int16 iconType)
{
    return showAlert(host::ModalKind::kModalAlert, message, {&button1, &button2, &button3},
                     defaultButton, iconType);
}

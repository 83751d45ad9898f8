#pragma once

#include "host/core/base/Types.h"

class PMString;

// Modal alerts. The stand-in shows nothing: each alert is recorded in the running host's
// host::ModalInteractions and answered from its queued alert answers, else with the default
// button. A translatable message or button text is shown translated (see PMString). Without a
// running host an alert answers its default button. Buttons count from 1.
class CAlert {
public:
    CAlert() = delete;

    enum IconType : int16 {
        kNoIcon = 0,
        kInformationIcon = 1,
        kWarningIcon = 2,
        kErrorIcon = 3,
    };

    // One button "OK", which is the default; each answers the button pressed.
    static int16 InformationAlert(const PMString& message);
    static int16 WarningAlert(const PMString& message);
    static int16 ErrorAlert(const PMString& message);

    // Up to three buttons; an empty button text means no button.
    static int16 ModalAlert(const PMString& message, const PMString& button1,
                            const PMString& button2, const PMString& button3, int16 defaultButton,
                            int16 iconType);
};

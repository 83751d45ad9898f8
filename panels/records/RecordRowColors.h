#pragma once

#include "config/VLRGBColor.h"
#include "host/core/base/Types.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/IWidgetColorData.h"

#include <string>

class IControlView;
class IPanelControlData;

// The background of a row whose record or field the user marked as ignored.
inline constexpr RGBColor kIgnoredRowBackground{0.75, 0.75, 0.75};

// A configured colour as the host's widgets take it.
inline RGBColor ToWidgetColor(const VLRGBColor& color)
{
    return RGBColor{color.red, color.green, color.blue};
}

// How the record list names a record's document-check state and which colour it shows when the
// configuration has no "state-color" entry for that name.
struct RecordRowState {
    std::string mName;
    VLRGBColor mDefaultText;
};

// The state of a document-check flag word: 8, or 1 with 4, "DIFFER_DATA" (blue); 1
// "DATA_EQUALITY" (black); 4 "DOCUMENT_ONLY" (green 0.6); 2 "DATA_ONLY" (red), which becomes
// "OBJ_EXISTS" (0.8, 0.6, 0.4) when the document still holds data-field elements of the
// record; none of these "DATA_EQUALITY" (black).
RecordRowState RecordRowStateOf(uint32 flags, bool hasElementsInDocument);

// The background state name of a data-to-data difference state, empty for "both, equal".
std::string RecordDifferenceStateName(uint32 state);

// The colour data of a list row's name widget, prepared as the record and data field lists show
// a row: the text colour `textColor` in both states and the lists' row background. Empty when
// the row has no coloured name widget; `nameWidget` (when given) receives that widget.
InterfacePtr<IWidgetColorData> QueryRowNameColors(IPanelControlData* rowWidgets,
                                                  const RGBColor& textColor,
                                                  IControlView** nameWidget = nullptr);

#pragma once

// Shows the text (UTF-8; null counts as the empty text) in the host's information alert.
void ShowInformationAlert(const char* text);

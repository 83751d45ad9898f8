#pragma once

class IvlDataRecordSetContena;
class PMString;

// What a user's choice of the session's data file does, wherever it is made (the data file
// list, the record list's drop-down and its "choose data file" action): the session data takes
// the file and loads it, and a file that cannot be loaded (malformed, a record refused, a key
// twice in a record set, gone) is told to the user in a warning alert that names the file, the
// line and what is wrong. Choosing the file already chosen reads it again only when it changed
// on disk since it was read (its new version, or a mended file whose load failed); a failure of
// its load is told again.
void ChooseDataFileName(IvlDataRecordSetContena& data, const PMString& fileName);
// The same for the folder's first data file, which the record list chooses by itself when a
// folder is chosen without a file: the alert names it as the list's choice ("the record list's
// first data file of the folder, \"X.xml\": ..."), since the user never named it.
void ChooseFolderFirstDataFile(IvlDataRecordSetContena& data, const PMString& fileName);
// The same for a file given by its path (its folder becomes the data folder).
void ChooseDataFilePath(IvlDataRecordSetContena& data, const PMString& path);

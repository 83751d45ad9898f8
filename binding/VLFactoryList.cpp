/*
 * Holds the one definition of the global factory list gVLFactoryList.
 */
#include "binding/VLFactoryList.h"

FactoryList gVLFactoryList;

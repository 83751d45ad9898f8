/*
 * Defines the single list that the registration macros link factory records into.
 */
#include "common/VLFactoryList.h"

FactoryList gVLFactoryList;

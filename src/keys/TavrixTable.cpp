#include "TavrixTable.h"

#include "server/embedded.h"

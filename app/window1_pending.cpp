// Operations the menu commands need whose subsystems have not landed yet.
#include "app/pending_services.h"



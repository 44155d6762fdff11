#pragma once
// The port's venture screen (a sea venture by ship); see TradeVentureScreen.
#include "facilities/trade_venture_screen.h"

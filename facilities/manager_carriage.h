#pragma once
// The carriage yard's venture screen (a land venture by the merchant carriage); see
// TradeVentureScreen.
#include "facilities/trade_venture_screen.h"

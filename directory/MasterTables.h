#pragma once
// The master tables of a region, by the kind of detail they hold.

#include "MasterCopiedData.h"
#include "MasterFBOData.h"
#include "MasterPooledTable.h"
#include "ZuriraZaruvFuel.h"
#include "ZuriraZaruvKeyedItem.h"
#include "ZuriraZaruvTypedItem.h"

using CMasterFOIData = CMasterPooledTable<SFGMasterRow, CZuriraZaruvFOI>;
using CMasterFreqData = CMasterPooledTable<SFGMasterRow, CZuriraZaruvFreq>;
using CMasterTPAData = CMasterPooledTable<SFGMasterRow, CZuriraZaruvTPA>;
using CMasterCustomsData = CMasterPooledTable<SFGMasterRow, CZuriraZaruvCustoms>;
using CMasterFSSData = CMasterPooledTable<SFGMasterRow, CZuriraZaruvFSS>;
using CMasterFuelData = CMasterPooledTable<SFGFuelRecord, CZuriraZaruvFuel>;

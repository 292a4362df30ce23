/*
 * Each query looks the run model up afresh, so it follows the replacement registered when a run
 * ends.
 */
#include "frame/run_queries.h"

#include "frame/runtime_data_model.h"

namespace rift {

int GoldQuery::OnDo() { return GetModel<RuntimeDataModel>()->Gold.Value(); }
float PlayerChargeQuery::OnDo() { return GetModel<RuntimeDataModel>()->PlayerFinalWeaponCharge.Value(); }
float PlayerCurEPQuery::OnDo() { return GetModel<RuntimeDataModel>()->PlayerEP.Value(); }

}  // namespace rift

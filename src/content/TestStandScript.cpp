#include "content/TestStandScript.h"

#include "bus/BusScript.h"
#include "mission/General.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace brindor::content {

void TestStandScript::OnTriggerStay(engine::Collider& other) {
    // The bus's body collider sits on the object that carries the bus controller; its marker
    // boxes report too, but the body decides.
    if (reported_ || !other.gameObject().GetComponent<BusScript>()) {
        return;
    }
    if (BusScript::speed < kStandingStill) {
        reported_ = true;
        General::_gameComplete = true;
    }
}

} // namespace brindor::content

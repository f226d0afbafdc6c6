#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

// Bullet's dynamics world without the step's work on bodies that sleep standing still. The
// city's parked cars are hundreds of bodies asleep on the road; Bullet damps and predicts the
// motion of every body each step, asleep or not. A sleeping body with no velocity keeps its
// velocity and place through that work, and its predicted place is read only once it is awake
// again, by which time the step has predicted it afresh.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

} // namespace engine::physics_detail

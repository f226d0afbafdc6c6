#include "platform/physics/DynamicsWorld.h"

namespace engine::physics_detail {

namespace {

bool SleepingStill(const btRigidBody& b) {
    const btVector3 zero(0, 0, 0);
    return b.getActivationState() == ISLAND_SLEEPING && b.getLinearVelocity() == zero &&
           b.getAngularVelocity() == zero;
}

} // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject() || SleepingStill(*body)) {
            continue;
        }
        // Velocities are integrated by the solver; here only damping and the predicted place.
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

} // namespace engine::physics_detail

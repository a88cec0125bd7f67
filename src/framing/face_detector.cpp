/*
 * Hands out the detector by casting the module's instance, so null stays null.
 */
#include "face_detector.h"

#include "platform/program_modules.h"

namespace Framing {

FaceDetector* faceDetector()
{
    const ProgramModules::Loaded loaded = ProgramModules::load(QStringLiteral("kormel_faces"));
    return qobject_cast<FaceDetector*>(loaded.instance);
}

} // namespace Framing

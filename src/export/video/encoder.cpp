#include "encoder.h"

#include "platform/program_modules.h"

#include <QCoreApplication>

namespace video {

std::unique_ptr<Encoder> makeEncoder(QString& whyNot)
{
    const ProgramModules::Loaded module = ProgramModules::load(QStringLiteral("kormel_video"));
    auto* factory = qobject_cast<EncoderFactory*>(module.instance);
    if (!factory) {
        whyNot =
            QCoreApplication::translate("VideoExport", "Der Video-Export ist nicht verfügbar. %1")
                .arg(module.problem.isEmpty()
                         ? QCoreApplication::translate("VideoExport",
                                                       "Das Videomodul passt nicht zu Kormel.")
                         : module.problem);
        return nullptr;
    }
    return factory->createEncoder();
}

} // namespace video

#include "fiscal/dfe/vizadaruzudoveziv.h"

EVIRuException::EVIRuException(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

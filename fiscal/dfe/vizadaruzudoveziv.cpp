#include "fiscal/dfe/vizadaruzudoveziv.h"

EVIRuException::EVIRuException(const QString& message)
    : UserError(message), m_message(message)
{
}

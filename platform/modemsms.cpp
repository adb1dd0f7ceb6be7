#include "platform/modemsms.h"

#include "core/inifile.h"

#include <QRegularExpression>

QStringList ModemSms::nomesModelos()
{
    return {QStringLiteral("modNenhum"), QStringLiteral("modDaruma"), QStringLiteral("modZTE"),
            QStringLiteral("modGenerico")};
}

QString dispositivoDaPorta(const IniFile& estacao, const QString& porta)
{
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(porta.trimmed());
    if (!m.hasMatch() || m.captured(1).toInt() > 64)
        return {};
    const QString mapeado = estacao.readString(QStringLiteral("PORTAS_SERIAIS"), porta.trimmed().toUpper()).trimmed();
    if (!mapeado.isEmpty())
        return mapeado;
    return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
}

void RecordingModemSms::ativar()
{
    chamadas << QStringLiteral("ativar");
    if (m_modelo == modNenhum)
        throw ModemError(QStringLiteral("Modelo do modem não informado."));
    if (!portasPresentes.contains(m_porta))
        throw ModemError(QStringLiteral("Porta %1 não encontrada.").arg(m_porta));
    m_ativo = true;
}

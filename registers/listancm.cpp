#include "registers/listancm.h"

#include "core/paths.h"
#include "core/texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;


std::optional<ListaNcm> ListaNcm::carrega(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &erro);
    if (erro.error != QJsonParseError::NoError || !doc.object().value(u"Nomenclaturas"_s).isArray())
        return std::nullopt;
    ListaNcm lista;
    for (const QJsonValue& v : doc.object().value(u"Nomenclaturas"_s).toArray()) {
        const QString codigo = SomenteNumeros(v.toObject().value(u"Codigo"_s).toString());
        if (codigo.size() == 8)
            lista.m_codigos.insert(codigo);
    }
    return lista;
}

QString ListaNcm::arquivoPadrao() { return Paths::underRoot(u"VIRuNCM.json"_s); }

bool ListaNcm::valido(const QString& ncm) const
{
    const QString t = ncm.trimmed();
    return t.size() == 8 && SomenteNumeros(t) == t && m_codigos.contains(t);
}

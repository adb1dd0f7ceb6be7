#include "platform/postalcodelookup.h"

QString textoEnderecosCep(const QList<EnderecoCep>& enderecos)
{
    if (enderecos.isEmpty())
        return QStringLiteral("Nenhum Endereço Encontrado");
    QStringList textos;
    for (const EnderecoCep& e : enderecos) {
        textos << QStringLiteral("Cep: %1\rEndereço: %2 %3\rComplemento: %4\rBairro: %5\rCod.IBGE: %6\rMunicipio: %7/%8")
                      .arg(e.cep, e.tipoLogradouro, e.logradouro, e.complemento, e.bairro, e.codigoIbge, e.municipio, e.uf);
    }
    return textos.join(QStringLiteral("\r\r"));
}

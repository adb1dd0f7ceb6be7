// Small steps the bank tests repeat: read a return fixture, compare a remittance with its
// reference file.
#pragma once

#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"
#include "tests/finance/boleto/boletofixture.h"
#include "tests/support/outsidetool.h"

#include <QFile>

#include <gtest/gtest.h>

namespace BoletoTeste {

// Reads the fixture as the boleto's return file: empty when it reads, else the refusal's text.
inline QString lerRetornoDe(TVIRuBoleto& boleto, const QString& arquivo)
{
    boleto.NomeArqRetorno = caminhoDados(arquivo);
    try {
        boleto.LerRetorno();
    } catch (const EVIRuBoleto& e) {
        return e.message();
    }
    return {};
}

// The same read as msg() reports it: "(nenhuma mensagem)" when the file reads.
inline QString retornoLido(TVIRuBoleto& boleto, const QString& arquivo)
{
    boleto.NomeArqRetorno = caminhoDados(arquivo);
    return msg([&] { boleto.LerRetorno(); });
}

// Compares the (masked) remittance with the reference; a difference is written to <name>.got.
inline void esperarReferencia(const QByteArray& gerado, const QString& referencia)
{
    const QByteArray esperado = lerArquivo(referencia);
    if (gerado != esperado) {
        QFile got(referencia + QStringLiteral(".got"));
        if (got.open(QIODevice::WriteOnly))
            got.write(gerado);
    }
    EXPECT_EQ(gerado, esperado) << "written to " << referencia.toStdString() << ".got";
}

// The last step of a slip test: the external validator's verdict on the slips, the test skipped
// when node or the validator is absent.
template <class Slip, std::size_t N>
void esperarValidacaoExterna(const Slip (&slips)[N])
{
    const QString resultado = validarExternamente(slips);
    if (resultado.isEmpty())
        TOOL_ABSENT() << "node or boleto-brasileiro-validator absent (npm install it into $DZ_NPM_CHECK)";
    EXPECT_EQ(resultado, QStringLiteral("ok"));
}

}  // namespace BoletoTeste

// The CNAB return readers fed with arbitrary bytes: a refusal is an EVIRuBoleto with a message;
// anything else (a crash, a sanitizer report, another exception) is a finding, and so is a title
// left in the list whose nosso número cannot be read (a half-read title). The entry point takes
// inputs of any size; real returns run to megabytes, so give libFuzzer room:
//   fuzz_boleto_retorno -max_len=1048576 corpus_boleto
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/viruboleto.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t modo = data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The byte picks the bank whose readers run (any number of banks).
    static const TVIRuTipoCobranca bancos[] = {
        TVIRuTipoCobranca::cobBancoDoBrasil, TVIRuTipoCobranca::cobPenseBankAPI,
        TVIRuTipoCobranca::cobItau,          TVIRuTipoCobranca::cobBancoSofisaItau,
        TVIRuTipoCobranca::cobBradesco,      TVIRuTipoCobranca::cobBancoBocomBBM,
        TVIRuTipoCobranca::cobBancoQITechSCD, TVIRuTipoCobranca::cobBancoAthenaBradesco,
        TVIRuTipoCobranca::cobSicred,
        TVIRuTipoCobranca::cobBancoSicoob,
        TVIRuTipoCobranca::cobBancoDoBrasilSICOOB,
        TVIRuTipoCobranca::cobUniprime, TVIRuTipoCobranca::cobBancoSisprime, TVIRuTipoCobranca::cobBancoCresolSCRS,
        TVIRuTipoCobranca::cobBancoCresol, TVIRuTipoCobranca::cobBradescoSICOOB,
        TVIRuTipoCobranca::cobCaixaSicob,
        TVIRuTipoCobranca::cobBanrisul,
        TVIRuTipoCobranca::cobBanese,
        TVIRuTipoCobranca::cobBanestes,
        TVIRuTipoCobranca::cobBancoDoNordeste,
        TVIRuTipoCobranca::cobBancoMercantil,
        TVIRuTipoCobranca::cobBancoDaAmazonia,
        TVIRuTipoCobranca::cobDaycoval, TVIRuTipoCobranca::cobBancoPine, TVIRuTipoCobranca::cobBancoPineBradesco, TVIRuTipoCobranca::cobBancoAlfa, TVIRuTipoCobranca::cobBancoRendimento, TVIRuTipoCobranca::cobMoneyPlus, TVIRuTipoCobranca::cobBancoC6, TVIRuTipoCobranca::cobBancoPefisa, TVIRuTipoCobranca::cobBancoOriginal,
        TVIRuTipoCobranca::cobUnicredRS, TVIRuTipoCobranca::cobUnicredSC, TVIRuTipoCobranca::cobUnicredES, TVIRuTipoCobranca::cobBancoSulcredi,
        TVIRuTipoCobranca::cobBicBanco, TVIRuTipoCobranca::cobHSBC, TVIRuTipoCobranca::cobSafraBradesco, TVIRuTipoCobranca::cobCitiBank, TVIRuTipoCobranca::cobBancoSafra, TVIRuTipoCobranca::cobBancoABCBrasil,
        TVIRuTipoCobranca::cobBancoInter, TVIRuTipoCobranca::cobBS2, TVIRuTipoCobranca::cobBancoFibra, TVIRuTipoCobranca::cobBancoVotorantim, TVIRuTipoCobranca::cobBancoIndustrialBrasil,
        TVIRuTipoCobranca::cobBTGPactual,
        TVIRuTipoCobranca::cobBancoAilos, TVIRuTipoCobranca::cobCrediSIS,
    };
    const int banco = modo % int(std::size(bancos));

    TVIRuBoleto boleto;
    boleto.Banco().setTipoCobranca(bancos[banco]);
    TVIRuCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo Ltda");
    c.setCNPJCPF(QStringLiteral("11222333000181"));
    c.setAgencia(QStringLiteral("1234").left(boleto.Banco().TamanhoAgencia()));   // 2- and 3-digit banks
    c.AgenciaDigito = QStringLiteral("5");
    c.setConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.Convenio = (modo & 2) ? QStringLiteral("1234567") : QStringLiteral("5678");
    c.CodigoCedente = QStringLiteral("5678");
    boleto.LeCedenteRetorno = (modo & 4) != 0;
    boleto.LerNossoNumeroCompleto = (modo & 8) != 0;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        boleto.LerRetorno(&buffer);
    } catch (const EVIRuBoleto&) {
        // a refusal with its message is the expected answer to a malformed file
    }
    // Whatever was read must be usable: every title answers its slip arithmetic or refuses it.
    for (const auto& t : boleto.ListadeBoletos()) {
        (void)t->NossoNumero();   // throws only for a half-read title
        try {
            (void)boleto.Banco().MontarCampoNossoNumero(*t);
            const QString barras = boleto.Banco().MontarCodigoBarras(*t);
            if (barras.size() == 44)
                (void)boleto.Banco().MontarLinhaDigitavel(barras, t.get());
        } catch (const EVIRuBoleto&) {
        }
    }
    return 0;
}

#include "finance/boleto/virubancocora.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;

TVIRuBancoCora::TVIRuBancoCora(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNome = QStringLiteral("CORA");
    fpNumero = 403;
    fpDigito = 9;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoCarteira = 2;
}

namespace bancocora {
namespace {

[[noreturn]] void semCnab(const char* operacao)
{
    throw EVIRuBoletoCoraException(QStringLiteral("ESSE METODO %1 %2 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                                       .arg(QStringLiteral("TVIRuBancoCora"), QLatin1String(operacao)));
}

}  // namespace
}  // namespace bancocora

QString TVIRuBancoCora::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const QString raiz = SomenteNumeros(cedente().CNPJCPF());
    // A shorter root would shift the nosso número inside the barcode and pay another title.
    if (raiz.size() < 8)
        throw EVIRuBoleto(QStringLiteral("CNPJ/CPF do beneficiário deve ter ao menos 8 dígitos para a Cora: %1")
                              .arg(cedente().CNPJCPF()));
    return raiz.left(8) + titulo.NossoNumero();
}

QString TVIRuBancoCora::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString carteira = titulo.Carteira();
    if (carteira.size() != 2 || !SoDigitos(carteira))
        throw EVIRuBoleto(QStringLiteral("Carteira deve ter 2 dígitos para a Cora: %1").arg(carteira));
    const QString livre = QStringLiteral("00000") + MontarCampoNossoNumero(titulo) + carteira;
    const Currency valor = titulo.ValorDocumento();
    const qint64 centavos = EmCentavos(valor);
    if (centavos < 0 || centavos > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Valor do documento não cabe no código de barras: %1").arg(FormataValorBR(valor)));
    QString codigo = ZeroFill(fpNumero, 3) + QLatin1Char('9') + CalcularFatorVencimento(titulo.Vencimento())
        + ZeroFill(centavos, 10) + livre;
    codigo.insert(4, CalcularDigitoCodigoBarras(codigo));
    return codigo;
}

QString TVIRuBancoCora::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    return cedente().Agencia();
}

void TVIRuBancoCora::GerarRegistroHeader400(int, QStringList&) { bancocora::semCnab("Remessa 400"); }
QString TVIRuBancoCora::GerarRegistroHeader240(int) { bancocora::semCnab("Remessa 240"); }
void TVIRuBancoCora::LerRetorno400(const QStringList&) { bancocora::semCnab("Retorno 400"); }
void TVIRuBancoCora::LerRetorno240(const QStringList&) { bancocora::semCnab("Retorno 240"); }

#include "finance/boleto/virubancoclass.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDir>
#include <QFileInfo>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;

TVIRuBancoClass::TVIRuBancoClass(TVIRuBanco& owner) : fpVIRuBanco(&owner) {}

TVIRuBancoClass::~TVIRuBancoClass() = default;

TVIRuBoleto& TVIRuBancoClass::boleto() const { return fpVIRuBanco->VIRuBoleto(); }
TVIRuCedente& TVIRuBancoClass::cedente() const { return boleto().Cedente(); }
TVIRuLayoutRemessa TVIRuBancoClass::layout() const { return boleto().LayoutRemessa; }

QString TVIRuBancoClass::GetLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas agencias do %1").arg(fpNome);
}

QString TVIRuBancoClass::CalcularDigitoCodigoBarras(const QString& codigoBarras43)
{
    const int r = CalcDigito::SomaModulo11(codigoBarras43, 2, 9);
    const int d = 11 - r;
    return d == 0 || d > 9 ? QStringLiteral("1") : QString::number(d);
}

QString TVIRuBancoClass::CalcularFatorVencimento(const QDate& vencimento)
{
    if (!vencimento.isValid())
        return QStringLiteral("0000");
    const qint64 d = QDate(2000, 7, 3).daysTo(vencimento);
    qint64 r = d % 9000 + 1000;   // the remainder keeps the sign of d
    if (r <= 0)
        r = 0;
    return Montador().number(r, 4).toString();
}

QString TVIRuBancoClass::DefineValorMoraJuros(int width, const TVIRuTitulo& titulo)
{
    const int casas = fpCasasDecimaisMoraJuros >= 0 && fpCasasDecimaisMoraJuros <= 9 ? fpCasasDecimaisMoraJuros : 2;
    return PadLeft(QString::number(EscalaPar(titulo.ValorMoraJuros, casas)), width, QLatin1Char('0'));
}

QString TVIRuBancoClass::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.Carteira() + titulo.NossoNumero();
}

QString TVIRuBancoClass::ConverterDigitoFinal()
{
    return QString::number(fpModulo.DigitoFinal);
}

QString TVIRuBancoClass::DigitoFinalComP() const
{
    switch (fpModulo.ModuloFinal) {
    case 0: return QStringLiteral("0");
    case 1: return QStringLiteral("P");
    default: return QString::number(11 - fpModulo.ModuloFinal);
    }
}

QString TVIRuBancoClass::DefineCampoLivreCodigoBarras(const TVIRuTitulo&)
{
    return {};
}

void TVIRuBancoClass::DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito)
{
    if (cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite) {
        nossoNumero = QString(CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), {}),
                              QLatin1Char('0'));
        digito = QStringLiteral("0");
        return;
    }
    nossoNumero = titulo.NossoNumero();
    digito = nossoNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(titulo);
}

namespace bancoclass {
namespace {

struct MensagemCtx {
    TVIRuBancoClass* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString digito;
    int registro;
};

template <int N>
void linhaMensagem(const MensagemCtx& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(RemoveAcentos(c.titulo->Mensagem.at(N)));
}

qint64 numeroOuZero(const QString& text)
{
    return LerInteiro(SomenteNumeros(text)).value_or(0);
}

constexpr Field<MensagemCtx> kMensagem400[] = {
    Cnab::lit<MensagemCtx>(1, 1, "2"),
    {2, 80, Pic::A, linhaMensagem<1>},
    {82, 80, Pic::A, linhaMensagem<2>},
    {162, 80, Pic::A, linhaMensagem<3>},
    {242, 80, Pic::A, linhaMensagem<4>},
    Cnab::zeros<MensagemCtx>(322, 6),
    Cnab::zeros<MensagemCtx>(328, 13),
    Cnab::zeros<MensagemCtx>(341, 6),
    Cnab::zeros<MensagemCtx>(347, 13),
    Cnab::blanks<MensagemCtx>(360, 7),
    {367, 3, Pic::N, [](const MensagemCtx& c, FieldSink& s) {
         s.number(LerInteiro(c.titulo->Carteira()).value_or(0));
     }},
    {370, 5, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Agencia())); }},
    {375, 7, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.number(numeroOuZero(c.cedente->Conta())); }},
    {382, 1, Pic::A, [](const MensagemCtx& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {383, 11, Pic::Z, [](const MensagemCtx& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {394, 1, Pic::A, [](const MensagemCtx& c, FieldSink& s) { s.text(c.digito); }},
    {395, 6, Pic::N, [](const MensagemCtx& c, FieldSink& s) { s.number(c.registro + 1); }},
};

}  // namespace
}  // namespace bancoclass

QString TVIRuBancoClass::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.size() <= 1)
        return {};
    bancoclass::MensagemCtx ctx{this, &titulo, &cedente(), {}, {}, nRegistro};
    DefineNossoNumeroRemessa(titulo, ctx.nossoNumero, ctx.digito);
    return Cnab::fill<bancoclass::MensagemCtx>(bancoclass::kMensagem400, ctx, 400);
}

QString TVIRuBancoClass::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    struct Especie {
        const char* sigla;
        const char* c240;
        const char* c400;   // null: the kind itself
    };
    static constexpr Especie kEspecies[] = {
        {"CH", "01", nullptr}, {"DM", "02", "01"}, {"DMI", "03", nullptr}, {"DS", "04", "12"},
        {"DSI", "05", nullptr}, {"DR", "06", nullptr}, {"LC", "07", "10"}, {"NCC", "08", nullptr},
        {"NCE", "09", nullptr}, {"NCI", "10", nullptr}, {"NCR", "11", nullptr}, {"NP", "12", "02"},
        {"NPR", "13", nullptr}, {"TM", "14", nullptr}, {"TS", "15", nullptr}, {"NS", "16", "03"},
        {"RC", "17", nullptr}, {"FAT", "18", nullptr}, {"ND", "19", "11"}, {"AP", "20", nullptr},
        {"ME", "21", nullptr}, {"PC", "22", nullptr}, {"NF", "23", nullptr}, {"DD", "24", nullptr},
        {"CPR", "25", nullptr}, {"CS", "99", "04"}, {"REC", "99", "05"}, {"BDP", "99", "32"},
        {"OU", "99", "99"},
    };
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const Especie& e : kEspecies) {
        if (titulo.EspecieDoc.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0) {
            if (c240)
                return QLatin1String(e.c240);
            return e.c400 ? QString(QLatin1String(e.c400)) : titulo.EspecieDoc;
        }
    }
    return c240 ? QStringLiteral("99") : titulo.EspecieDoc;
}

QString TVIRuBancoClass::DefineTipoSacado(const TVIRuTitulo& titulo)
{
    switch (titulo.Sacado.Pessoa) {
    case TVIRuPessoa::pFisica: return QStringLiteral("01");
    case TVIRuPessoa::pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("99");
    }
}

QString TVIRuBancoClass::DefineTipoSacadoAvalista(const TVIRuTitulo& titulo)
{
    switch (titulo.Sacado.SacadoAvalista.Pessoa) {
    case TVIRuPessoa::pFisica: return QStringLiteral("1");
    case TVIRuPessoa::pJuridica: return QStringLiteral("2");
    case TVIRuPessoa::pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

QString TVIRuBancoClass::DefineCarteiraEnvio(const TVIRuTitulo& titulo)
{
    return titulo.CarteiraEnvio == TVIRuCarteiraEnvio::tceCedente ? QStringLiteral("2") : QStringLiteral("1");
}

QString TVIRuBancoClass::DefineInstrucoesProtesto(const TVIRuTitulo& titulo)
{
    const QString i1 = ZeroFill(titulo.Instrucao1, 2);
    const QString i2 = ZeroFill(titulo.Instrucao2, 2);
    const QDate& venc = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > venc) {
        return (i1 == QLatin1String("00") ? QStringLiteral("06") : i1)
            + ZeroFill(venc.daysTo(titulo.DataProtesto()), 2);
    }
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31"))
        return QStringLiteral("9999");
    if (titulo.DataBaixa.isValid() && titulo.DataBaixa > venc)
        return i2 + ZeroFill(venc.daysTo(titulo.DataBaixa), 2);
    return i1 + i2;
}

QString TVIRuBancoClass::DefineCaracteristicaTitulo(const TVIRuTitulo& titulo)
{
    switch (titulo.CaracTitulo) {
    case TVIRuCaracTitulo::tcVinculada: return QStringLiteral("2");
    case TVIRuCaracTitulo::tcCaucionada: return QStringLiteral("3");
    case TVIRuCaracTitulo::tcDescontada: return QStringLiteral("4");
    case TVIRuCaracTitulo::tcVendor: return QStringLiteral("5");
    default: return QStringLiteral("1");
    }
}

QString TVIRuBancoClass::DefineCodigoProtesto(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoNegativacao) {
    case TVIRuCodigoNegativacao::cnProtestarCorrido: return QStringLiteral("1");
    case TVIRuCodigoNegativacao::cnProtestarUteis: return QStringLiteral("2");
    case TVIRuCodigoNegativacao::cnNaoProtestar: return QStringLiteral("3");
    case TVIRuCodigoNegativacao::cnNegativar: return QStringLiteral("7");
    case TVIRuCodigoNegativacao::cnNaoNegativar: return QStringLiteral("8");
    default: return QStringLiteral("0");
    }
}

QString TVIRuBancoClass::DefineTipoDiasProtesto(const TVIRuTitulo& titulo)
{
    switch (titulo.TipoDiasProtesto()) {
    case TVIRuTipoDiasIntrucao::diCorridos: return QStringLiteral("1");
    case TVIRuTipoDiasIntrucao::diUteis: return QStringLiteral("2");
    }
    return QStringLiteral("3");
}

QString TVIRuBancoClass::DefineAceite(const TVIRuTitulo& titulo)
{
    return titulo.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N");
}

QString TVIRuBancoClass::DefineCodigoMoraJuros(const TVIRuTitulo& titulo)
{
    if (!titulo.CodigoMora().isEmpty())
        return titulo.CodigoMora();
    if (titulo.ValorMoraJuros > Currency()) {
        return titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal
                || titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorMensal
            ? QStringLiteral("2") : QStringLiteral("1");
    }
    return QStringLiteral("3");
}

QString TVIRuBancoClass::DefineDataMoraJuros(const TVIRuTitulo& titulo, QStringView formato)
{
    const bool tem = titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid();
    return FormataData(tem ? titulo.DataMoraJuros : QDate(), formato);
}

QString TVIRuBancoClass::DefineCodigoDesconto(const TVIRuTitulo& titulo)
{
    if (titulo.ValorDesconto <= Currency())
        return QStringLiteral("0");
    return titulo.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                                  : QStringLiteral("1");
}

QString TVIRuBancoClass::DefineDataDesconto(const TVIRuTitulo& titulo, QStringView formato)
{
    const bool tem = titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid();
    return FormataData(tem ? titulo.DataDesconto : QDate(), formato);
}

QString TVIRuBancoClass::DefineCodigoMulta(const TVIRuTitulo& titulo)
{
    return titulo.PercentualMulta > Currency() ? QStringLiteral("2") : QStringLiteral("0");
}

QString TVIRuBancoClass::DefineDataMulta(const TVIRuTitulo& titulo, QStringView formato)
{
    if (titulo.PercentualMulta <= Currency())
        return FormataData(QDate(), formato);
    const QDate data = titulo.DataMulta.isValid() ? titulo.DataMulta : titulo.Vencimento().addDays(1);
    return FormataData(data, formato);
}

QString TVIRuBancoClass::DefineNossoNumeroRetorno(const LineReader& linha)
{
    const int tamanho = boleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
    return linha.text(DefinePosicaoNossoNumeroRetorno(), tamanho);
}

int TVIRuBancoClass::DefineTamanhoContaCNAB() { return fpVIRuBanco->TamanhoConta(); }
int TVIRuBancoClass::DefineTamanhoAgenciaCNAB() { return fpVIRuBanco->TamanhoAgencia(); }
int TVIRuBancoClass::DefinePosicaoNossoNumeroRetorno() { return layout() == TVIRuLayoutRemessa::c240 ? 46 : 71; }
int TVIRuBancoClass::DefineTamanhoNossoNumeroRetorno() { return fpTamanhoMaximoNossoNum; }
int TVIRuBancoClass::DefinePosicaoCarteiraRetorno() { return layout() == TVIRuLayoutRemessa::c240 ? 39 : 22; }

QDate TVIRuBancoClass::DefineDataOcorrenciaRetorno(const LineReader& linha)
{
    return linha.date(138, 8);
}

QString TVIRuBancoClass::DefineSeuNumeroRetorno(const LineReader& linha)
{
    return linha.text(106, 25);
}

QString TVIRuBancoClass::DefinerCnpjCPFRetorno240(const LineReader& linha)
{
    return SomenteNumeros(linha.raw(19, 14));
}

QString TVIRuBancoClass::DefineNumeroDocumentoRetorno(const LineReader& linha)
{
    return linha.text(59, fpTamanhoNumeroDocumento);
}

void TVIRuBancoClass::DefineRejeicaoComplementoRetorno(const LineReader& linha, TVIRuTitulo& titulo)
{
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString codigo = linha.text(pos, 2);
        const QString t = codigo.trimmed();
        if (t.isEmpty() || t == QLatin1String("00"))
            continue;
        titulo.MotivoRejeicaoComando.append(codigo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            fpVIRuBanco->CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo,
                                                      int(LerInteiro(codigo).value_or(0))));
    }
}

void TVIRuBancoClass::DefineCanalLiquidacaoRetorno240(const LineReader&, TVIRuTitulo&) {}

QString TVIRuBancoClass::DefineTipoInscricao()
{
    return cedente().TipoInscricao() == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2");
}

QString TVIRuBancoClass::DefineResponsEmissao()
{
    switch (cedente().ResponEmissao) {
    case TVIRuResponEmissao::tbBancoEmite: return QStringLiteral("1");
    case TVIRuResponEmissao::tbBancoReemite: return QStringLiteral("4");
    case TVIRuResponEmissao::tbBancoNaoReemite: return QStringLiteral("5");
    default: return QStringLiteral("2");
    }
}

QString TVIRuBancoClass::DefineCampoConvenio(int width) { return ZeroFill(cedente().Convenio, width); }
QString TVIRuBancoClass::DefineCampoDigitoAgencia() { return ZeroFill(cedente().AgenciaDigito, 1); }
QString TVIRuBancoClass::DefineCampoDigitoConta() { return ZeroFill(cedente().ContaDigito, 1); }
QString TVIRuBancoClass::DefineCampoDigitoAgenciaConta() { return PadRight(cedente().DigitoVerificadorAgenciaConta, 1); }

QString TVIRuBancoClass::DefineCamposReservadosHeader240()
{
    return QString(20, QLatin1Char(' ')) + PadRight(u"REMESSA-PRODUCAO", 20) + QString(29, QLatin1Char(' '));
}

QString TVIRuBancoClass::DefineCodigoBeneficiarioHeader() { return {}; }

QString TVIRuBancoClass::DefineTipoDocumento()
{
    return cedente().TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
}

QString TVIRuBancoClass::DefineAceiteSN(const TVIRuTitulo& titulo)
{
    return titulo.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("S") : QStringLiteral("N");
}

namespace bancoclass {
namespace {

struct CampoObrigatorio {
    TVIRuCampoObrigatorio campo;
    const char16_t* mensagem;
    QString (*valor)(const TVIRuCedente&);
};

constexpr CampoObrigatorio kCamposObrigatorios[] = {
    {TVIRuCampoObrigatorio::NomeBeneficiario, u"Nome do cedente não informado",
     [](const TVIRuCedente& c) { return c.Nome; }},
    {TVIRuCampoObrigatorio::Conta, u"Conta não informada", [](const TVIRuCedente& c) { return c.Conta(); }},
    {TVIRuCampoObrigatorio::ContaDV, u"Dígito da conta não informado",
     [](const TVIRuCedente& c) { return c.ContaDigito; }},
    {TVIRuCampoObrigatorio::Agencia, u"Agência não informada", [](const TVIRuCedente& c) { return c.Agencia(); }},
    {TVIRuCampoObrigatorio::AgenciaDV, u"Dígito da agência não informado",
     [](const TVIRuCedente& c) { return c.AgenciaDigito; }},
};

}  // namespace
}  // namespace bancoclass

bool TVIRuBancoClass::CampoObrigatorio(TVIRuCampoObrigatorio) { return true; }

void TVIRuBancoClass::ExigirCampo(TVIRuCampoObrigatorio campo)
{
    if (!CampoObrigatorio(campo))
        return;
    for (const auto& c : bancoclass::kCamposObrigatorios) {
        if (c.campo == campo && c.valor(cedente()).isEmpty())
            throw EVIRuBoleto(QString::fromUtf16(c.mensagem));
    }
}

void TVIRuBancoClass::ExigirCampos()
{
    for (const auto& c : bancoclass::kCamposObrigatorios)
        ExigirCampo(c.campo);
}

QString TVIRuBancoClass::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    fpModulo.CalculoPadrao();
    if (fpModuloMultiplicadorInicial > 0)
        fpModulo.MultiplicadorInicial = fpModuloMultiplicadorInicial;
    if (fpModuloMultiplicadorFinal > 0)
        fpModulo.MultiplicadorFinal = fpModuloMultiplicadorFinal;
    if (fpModuloMultiplicadorAtual > 0)
        fpModulo.MultiplicadorAtual = fpModuloMultiplicadorAtual;
    fpModulo.Documento = DefineDoctoDigitoNossoNumero(titulo);
    fpModulo.Calcular();
    return ConverterDigitoFinal();
}

int TVIRuBancoClass::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&)
{
    return fpVIRuBanco->TamanhoMaximoNossoNum();
}

QString TVIRuBancoClass::TipoDescontoToString(TVIRuTipoDesconto value)
{
    const int v = int(value);
    return v >= 0 && v <= 7 ? QString::number(v) : QStringLiteral("0");
}

QString TVIRuBancoClass::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia) { return {}; }
TVIRuTipoOcorrencia TVIRuBancoClass::CodOcorrenciaToTipo(int) { return TVIRuTipoOcorrencia::toRemessaRegistrar; }
QString TVIRuBancoClass::TipoOcorrenciaToCod(TVIRuTipoOcorrencia) { return {}; }
QString TVIRuBancoClass::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, int) { return {}; }
QString TVIRuBancoClass::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, const QString&) { return {}; }
QString TVIRuBancoClass::CompOcorrenciaOutrosDadosToDescricao(TVIRuComplementoOcorrenciaOutrosDados) { return {}; }
QString TVIRuBancoClass::CompOcorrenciaOutrosDadosToCodigo(TVIRuComplementoOcorrenciaOutrosDados) { return {}; }
TVIRuTipoOcorrencia TVIRuBancoClass::CodOcorrenciaToTipoRemessa(int) { return TVIRuTipoOcorrencia::toRemessaRegistrar; }
QString TVIRuBancoClass::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia) { return QStringLiteral("01"); }

QString TVIRuBancoClass::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    const qint64 centavos = EmCentavos(titulo.ValorDocumento());
    if (centavos < 0 || centavos > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Valor do documento não cabe no código de barras: %1")
                              .arg(FormataValorBR(titulo.ValorDocumento())));
    QString codigo = ZeroFill(fpNumero, 3) + QLatin1Char('9') + CalcularFatorVencimento(titulo.Vencimento())
        + ZeroFill(centavos, 10) + DefineCampoLivreCodigoBarras(titulo);
    codigo.insert(4, CalcularDigitoCodigoBarras(codigo));   // any length: the contract adds no check
    return codigo;
}

QString TVIRuBancoClass::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TVIRuBancoClass::MontarLinhaDigitavel(const QString& codigoBarras, const TVIRuTitulo*)
{
    if (codigoBarras.size() != 44 || !SoDigitos(codigoBarras))
        throw EVIRuBoleto(QStringLiteral("Código de barras inválido: %1").arg(codigoBarras));
    const QStringView b(codigoBarras);
    // Field 1 carries the currency code "9" whatever the barcode says at position 4.
    char16_t d1[9];
    for (int i = 0; i < 3; ++i)
        d1[i] = b[i].unicode();
    d1[3] = u'9';
    for (int i = 0; i < 5; ++i)
        d1[4 + i] = b[19 + i].unicode();
    char16_t out[54];
    int n = 0;
    auto campo = [&](QStringView d) {
        for (qsizetype i = 0; i < d.size(); ++i) {
            if (i == 5)
                out[n++] = u'.';
            out[n++] = d[i].unicode();
        }
        out[n++] = char16_t('0' + CalcDigito::Modulo10(d));
        out[n++] = u' ';
    };
    campo(QStringView(d1, 9));
    campo(b.mid(24, 10));
    campo(b.mid(34, 10));
    out[n++] = b[4].unicode();
    out[n++] = u' ';
    for (int i = 5; i < 19; ++i)
        out[n++] = b[i].unicode();
    fpModulo.FormulaDigito = TVIRuCalcDigito::Formula::frModulo10;
    fpModulo.MultiplicadorInicial = 1;
    fpModulo.MultiplicadorFinal = 2;
    fpModulo.MultiplicadorAtual = 2;
    return QString(reinterpret_cast<const QChar*>(out), n);
}

QString TVIRuBancoClass::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + c.Conta() + QLatin1Char('-')
        + c.ContaDigito;
}

QString TVIRuBancoClass::MontarCampoCarteira(const TVIRuTitulo& titulo)
{
    return titulo.Carteira();
}

namespace bancoclass {
namespace {

struct FrameCtx {
    TVIRuBancoClass* banco;
    const TVIRuBoleto* boleto;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
    QString blocoConta;
};

void numeroBanco(const FrameCtx& c, FieldSink& s) { s.number(c.banco->Numero()); }
void nomeCedente(const FrameCtx& c, FieldSink& s) { s.text(c.cedente->Nome); }
void nomeBanco(const FrameCtx& c, FieldSink& s) { s.text(c.banco->Nome()); }
void numeroRemessa(const FrameCtx& c, FieldSink& s) { s.number(c.numeroRemessa); }
void hoje(const FrameCtx& c, FieldSink& s) { s.date(c.agora.date()); }
void tipoInscricao(const FrameCtx& c, FieldSink& s) { s.text(c.banco->DefineTipoInscricao()); }
void cnpjCedente(const FrameCtx& c, FieldSink& s) { s.text(SomenteNumeros(c.cedente->CNPJCPF())); }
void convenio20(const FrameCtx& c, FieldSink& s) { s.text(c.banco->DefineCampoConvenio(20)); }
void digitoAgencia(const FrameCtx& c, FieldSink& s) { s.text(c.banco->DefineCampoDigitoAgencia()); }
void blocoConta(const FrameCtx& c, FieldSink& s) { s.text(c.blocoConta); }

constexpr Field<FrameCtx> kHeader400[] = {
    Cnab::lit<FrameCtx>(1, 11, "01REMESSA01"),
    Cnab::lit<FrameCtx>(12, 15, "COBRANCA"),
    {27, 20, Pic::Z, [](const FrameCtx& c, FieldSink& s) { s.text(c.cedente->CodigoCedente); }},
    {47, 30, Pic::A, nomeCedente},
    {77, 3, Pic::N, numeroBanco},
    {80, 15, Pic::A, nomeBanco},
    {95, 6, Pic::A, [](const FrameCtx& c, FieldSink& s) {
         s.date(c.boleto->DataArquivo.isValid() ? c.boleto->DataArquivo : c.agora.date());
     }},
    Cnab::blanks<FrameCtx>(101, 7),
    {108, 3, Pic::B, [](const FrameCtx& c, FieldSink& s) { s.text(c.banco->CodParametroMovimento()); }},
    {111, 7, Pic::N, numeroRemessa},
    Cnab::blanks<FrameCtx>(118, 277),
    Cnab::lit<FrameCtx>(395, 6, "000001"),
};

constexpr Field<FrameCtx> kHeaderArquivo240[] = {
    {1, 3, Pic::N, numeroBanco},
    Cnab::lit<FrameCtx>(4, 4, "0000"),
    Cnab::lit<FrameCtx>(8, 1, "0"),
    Cnab::blanks<FrameCtx>(9, 9),
    {18, 1, Pic::A, tipoInscricao},
    {19, 14, Pic::Z, cnpjCedente},
    {33, 20, Pic::A, convenio20},
    {53, 5, Pic::Z, [](const FrameCtx& c, FieldSink& s) { s.text(SomenteNumeros(c.cedente->Agencia())); }},
    {58, 1, Pic::A, digitoAgencia},
    {59, 14, Pic::A, blocoConta},
    {73, 30, Pic::A, nomeCedente},
    {103, 30, Pic::A, nomeBanco},
    Cnab::blanks<FrameCtx>(133, 10),
    Cnab::lit<FrameCtx>(143, 1, "1"),
    {144, 8, Pic::A, hoje},
    {152, 6, Pic::A, [](const FrameCtx& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, numeroRemessa},
    {164, 3, Pic::N, [](const FrameCtx& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    {167, 5, Pic::N, [](const FrameCtx& c, FieldSink& s) { s.text(c.banco->DensidadeGravacao()); }},
    {172, 69, Pic::A, [](const FrameCtx& c, FieldSink& s) { s.text(c.banco->DefineCamposReservadosHeader240()); }},
};

constexpr Field<FrameCtx> kHeaderLote240[] = {
    {1, 3, Pic::N, numeroBanco},
    Cnab::lit<FrameCtx>(4, 4, "0001"),
    Cnab::lit<FrameCtx>(8, 1, "1"),
    Cnab::lit<FrameCtx>(9, 1, "R"),
    Cnab::lit<FrameCtx>(10, 2, "01"),
    Cnab::blanks<FrameCtx>(12, 2),
    {14, 3, Pic::N, [](const FrameCtx& c, FieldSink& s) { s.number(c.banco->LayoutVersaoLote()); }},
    Cnab::blanks<FrameCtx>(17, 1),
    {18, 1, Pic::A, tipoInscricao},
    {19, 15, Pic::Z, cnpjCedente},
    {34, 20, Pic::A, convenio20},
    {54, 5, Pic::Z, [](const FrameCtx& c, FieldSink& s) { s.text(c.cedente->Agencia()); }},
    {59, 1, Pic::A, digitoAgencia},
    {60, 14, Pic::A, blocoConta},
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<FrameCtx>(104, 40),
    Cnab::blanks<FrameCtx>(144, 40),
    {184, 8, Pic::N, numeroRemessa},
    {192, 8, Pic::A, hoje},
    Cnab::lit<FrameCtx>(200, 8, "00000000"),
    Cnab::blanks<FrameCtx>(208, 33),
};

struct TraillerCtx {
    int numeroBanco;
    int qtdRegsLote;
    int qtdRegsCobranca;
    Currency vlrRegsCobranca;
};

void bancoTrailler(const TraillerCtx& c, FieldSink& s) { s.number(c.numeroBanco); }

constexpr Field<TraillerCtx> kTraillerLote240[] = {
    {1, 3, Pic::N, bancoTrailler},
    Cnab::lit<TraillerCtx>(4, 4, "0001"),
    Cnab::lit<TraillerCtx>(8, 1, "5"),
    Cnab::blanks<TraillerCtx>(9, 9),
    {18, 6, Pic::N, [](const TraillerCtx& c, FieldSink& s) { s.number(c.qtdRegsLote + 2); }},
    {24, 6, Pic::N, [](const TraillerCtx& c, FieldSink& s) { s.number(c.qtdRegsCobranca); }},
    {30, 17, Pic::N, [](const TraillerCtx& c, FieldSink& s) { s.cents(c.vlrRegsCobranca); }},
    Cnab::zeros<TraillerCtx>(47, 6),
    Cnab::zeros<TraillerCtx>(53, 17),
    Cnab::zeros<TraillerCtx>(70, 6),
    Cnab::zeros<TraillerCtx>(76, 17),
    Cnab::zeros<TraillerCtx>(93, 6),
    Cnab::zeros<TraillerCtx>(99, 17),
    Cnab::blanks<TraillerCtx>(116, 8),
    Cnab::blanks<TraillerCtx>(124, 117),
};

constexpr Field<TraillerCtx> kTraillerArquivo240[] = {
    {1, 3, Pic::N, bancoTrailler},
    Cnab::lit<TraillerCtx>(4, 4, "9999"),
    Cnab::lit<TraillerCtx>(8, 1, "9"),
    Cnab::blanks<TraillerCtx>(9, 9),
    Cnab::lit<TraillerCtx>(18, 6, "000001"),
    {24, 6, Pic::N, [](const TraillerCtx& c, FieldSink& s) { s.number(c.qtdRegsLote + 4); }},
    Cnab::lit<TraillerCtx>(30, 6, "000000"),
    Cnab::blanks<TraillerCtx>(36, 205),
};

}  // namespace
}  // namespace bancoclass

void TVIRuBancoClass::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    bancoclass::FrameCtx ctx{this, &boleto(), &cedente(), numeroRemessa, QDateTime::currentDateTime(), {}};
    QString linha = Cnab::fill<bancoclass::FrameCtx>(bancoclass::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

QString TVIRuBancoClass::GerarRegistroHeader240(int numeroRemessa)
{
    TVIRuCedente& c = cedente();
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);
    bancoclass::FrameCtx ctx{this, &boleto(), &c, numeroRemessa, QDateTime::currentDateTime(), {}};
    const QString codigo = DefineCodigoBeneficiarioHeader().trimmed();
    ctx.blocoConta = !codigo.isEmpty()
        ? ZeroFill(codigo, 14)
        : ZeroFill(c.Conta(), 12) + DefineCampoDigitoConta() + DefineCampoDigitoAgenciaConta();
    return Cnab::fill<bancoclass::FrameCtx>(bancoclass::kHeaderArquivo240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancoclass::FrameCtx>(bancoclass::kHeaderLote240, ctx, 240);
}

// A bank without the layout refuses the file: a header and trailer with no titles would read
// as a remittance sent.
void TVIRuBancoClass::GerarRegistroTransacao400(TVIRuTitulo&, QStringList&)
{
    throw EVIRuBoleto(QStringLiteral("Remessa CNAB 400 não disponível para o banco %1.").arg(fpNome));
}

QString TVIRuBancoClass::GerarRegistroTransacao240(TVIRuTitulo&)
{
    throw EVIRuBoleto(QStringLiteral("Remessa CNAB 240 não disponível para o banco %1.").arg(fpNome));
}

void TVIRuBancoClass::GerarRegistroTrailler400(QStringList& remessa)
{
    QString linha = QLatin1Char('9') + QString(393, QLatin1Char(' ')) + ZeroFill(remessa.size() + 1, 6);
    remessa.append(linha);
}

QString TVIRuBancoClass::GerarRegistroTrailler240(const QStringList& remessa)
{
    struct Zera {
        TVIRuBancoClass* b;
        ~Zera()
        {
            b->QtdRegsLote = 0;
            b->QtdRegsCobranca = 0;
            b->VlrRegsCobranca = Currency();
        }
    } zera{this};
    // The records the details wrote, as written: a bank whose slips take two or three segments
    // (or skip numbers) still gets trailers that match the file.
    if (QtdRegsLote == 0) {
        for (qsizetype i = 1; i < remessa.size(); ++i)
            QtdRegsLote += int(remessa.at(i).count(u'\n')) + 1;
    }
    const bancoclass::TraillerCtx ctx{fpNumero, QtdRegsLote, QtdRegsCobranca, VlrRegsCobranca};
    return Cnab::fill<bancoclass::TraillerCtx>(bancoclass::kTraillerLote240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancoclass::TraillerCtx>(bancoclass::kTraillerArquivo240, ctx, 240);
}

void TVIRuBancoClass::conferirBancoRetorno(qint64 codigoBanco) const
{
    if (codigoBanco != fpNumero)
        throw EVIRuBoleto(boleto().NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}

void TVIRuBancoClass::conferirEstruturaRetorno(const QStringList& retorno, int tamanho) const
{
    const int ultima = int(retorno.size());
    const LineReader trailer(retorno.value(ultima - 1), ultima);
    if (ultima < 2 || !EhTrailerRetorno(trailer, tamanho))
        trailer.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    trailer.requireLength(tamanho);
}

bool TVIRuBancoClass::EhTrailerRetorno(const LineReader& linha, int tamanho) const
{
    return tamanho == 400 ? linha.at(1) == QLatin1Char('9') : linha.at(8) == QLatin1Char('9');
}

void TVIRuBancoClass::lerTitulos(const QStringList& retorno, int tamanho,
                                 const std::function<bool(const LineReader&)>& abre,
                                 const std::function<void(const LineReader&, TVIRuTitulo*)>& ler)
{
    TListadeBoletos& lista = boleto().ListadeBoletos();
    lista.clear();
    TVIRuTitulo* atual = nullptr;
    QStringList recusas;
    for (int i = 1; i < retorno.size() - 1; ++i) {
        const QString& texto = retorno.at(i);
        if (texto.isEmpty())
            continue;
        const LineReader l(texto, i + 1);
        try {
            l.requireLength(tamanho);
            if (abre(l))
                atual = &boleto().CriarTituloNaLista();
            ler(l, atual);
        } catch (const EVIRuBoleto& e) {
            // The line's title is half read: it goes, and so do the lines that would complete it.
            if (atual) {
                lista.erase(std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == atual; }));
                atual = nullptr;
            }
            recusas.append(e.message().startsWith(QLatin1String("Linha ")) ? e.message()
                               : QStringLiteral("Linha %1 do arquivo de retorno: %2").arg(i + 1).arg(e.message()));
        }
    }
    conferirEstruturaRetorno(retorno, tamanho);
    if (!recusas.isEmpty())
        throw EVIRuBoleto(recusas.join(QStringLiteral("\r\n")));
}

namespace bancoclass {
namespace {

// The five reasons of a 400 detail, as the base reader keeps them.
void motivos400(TVIRuBanco& banco, const LineReader& l, int codigo, TVIRuTitulo& t)
{
    if (codigo == 19) {
        const QChar aceite = l.at(295);
        t.MotivoRejeicaoComando.append(QString(aceite));
        t.DescricaoMotivoRejeicaoComando.append(aceite == QLatin1Char('A') ? QStringLiteral("A - Aceito")
                                                                           : QStringLiteral("D - Desprezado"));
        return;
    }
    static constexpr int kComTexto[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
    const bool primeiroComTexto = std::find(std::begin(kComTexto), std::end(kComTexto), codigo) != std::end(kComTexto);
    for (int i = 0; i < 5; ++i) {
        QString motivo = l.text(319 + 2 * i, 2);
        if (motivo.trimmed().isEmpty())
            motivo = QStringLiteral("00");
        const bool numero = SoDigitos(motivo);
        const int valor = numero ? motivo.toInt() : -1;
        auto texto = [&] {
            return numero ? banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, valor)
                          : banco.BancoClass().CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo);
        };
        if (i == 0) {
            if (!primeiroComTexto && numero && valor == 0) {
                t.MotivoRejeicaoComando.append(QStringLiteral("00"));
                t.DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                continue;
            }
        } else if (numero && valor == 0) {
            continue;
        }
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(texto());
    }
}

}  // namespace
}  // namespace bancoclass

void TVIRuBancoClass::LerRetorno400(const QStringList& retorno)
{
    LerCabecalhoRetorno400(retorno);
    lerTitulos(
        retorno, 400, [this](const LineReader& l) { return AbreTituloRetorno400(l); },
        [this](const LineReader& l, TVIRuTitulo* atual) {
            if (l.at(1) == QLatin1Char('4'))
                LerRetorno400Transacao4(atual, l);
            else if (atual && AbreTituloRetorno400(l))
                LerDetalheRetorno400(l, *atual);
            else if (atual)
                LerComplementoRetorno400(l, *atual);
        });
}

void TVIRuBancoClass::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);

    const QString codigoCedente = header.trimmed(27, 20);
    const QString nomeCedente = header.trimmed(47, 30);
    const QString agencia = primeiro.trimmed(26, fpTamanhoAgencia);
    const int tamanhoConta = DefineTamanhoContaCNAB();
    const QString conta = primeiro.trimmed(30, tamanhoConta);
    const QString digitoConta = primeiro.text(30 + tamanhoConta, 1);
    b.NumeroArquivo = int(header.numberOr(109, 5, 0));
    b.DataArquivo = header.date(95, 6);
    b.DataCreditoLanc = header.date(380, 6);
    const qint64 tipoInscricao = primeiro.numberOr(2, 2, 0);
    const QString cnpjcpf = tipoInscricao == 11 ? primeiro.text(7, 11) : primeiro.text(4, 14);

    ValidarDadosRetorno(agencia, conta, {}, false);
    if (!b.LeCedenteRetorno && codigoCedente != PadLeft(c.CodigoCedente, 20, QLatin1Char('0')))
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    c.setTipoInscricao(tipoInscricao == 11 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.CodigoCedente = codigoCedente;
    c.Nome = nomeCedente;
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = digitoConta;
}

bool TVIRuBancoClass::AbreTituloRetorno400(const LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1');
}

void TVIRuBancoClass::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    const int codigo = int(l.numberOr(109, 2, 0));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    bancoclass::motivos400(*fpVIRuBanco, l, codigo, t);
    lerDatasValores400(l, t);
    t.ValorPago = t.ValorRecebido;
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.DataCredito = l.date(296, 6);
    t.setCarteira(l.text(DefinePosicaoCarteiraRetorno(), 3));
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    t.Liquidacao.Banco = int(l.numberOr(166, 3, -1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
}

void TVIRuBancoClass::LerComplementoRetorno400(const LineReader&, TVIRuTitulo&) {}

void TVIRuBancoClass::lerDatasValores400(const LineReader& l, TVIRuTitulo& t)
{
    t.DataOcorrencia = l.date(111, 6);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
}

void TVIRuBancoClass::lerHeaderArquivo240(const LineReader& header) const
{
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    TVIRuBoleto& b = boleto();
    b.DataArquivo = header.date(144, 8);
    b.NumeroArquivo = int(header.numberOr(158, 6, 0));
}

void TVIRuBancoClass::LerRetorno240(const QStringList& retorno)
{
    fpLoteRetorno240 = retorno.value(1);
    LerCabecalhoRetorno240(LineReader(retorno.value(0), 1));
    const auto detalhe = [](const LineReader& l) { return l.at(8) == QLatin1Char('3'); };
    lerTitulos(
        retorno, 240, [&](const LineReader& l) { return detalhe(l) && l.at(14) == QLatin1Char('T'); },
        [&](const LineReader& l, TVIRuTitulo* atual) {
            if (!detalhe(l) || !atual)
                return;
            if (l.at(14) == QLatin1Char('T'))
                LerSegmentoTRetorno240(l, *atual);
            else
                LerSegmentoURetorno240(l, *atual);
        });
}

void TVIRuBancoClass::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString nome = header.trimmed(73, 30);
    const QString cnpjcpf = DefinerCnpjCPFRetorno240(header);
    const QString convenio = header.trimmed(33, 20);
    ValidarDadosRetorno({}, {}, cnpjcpf, false);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setCNPJCPF(cnpjcpf);
    c.Convenio = convenio;
    c.setAgencia(header.trimmed(53, 5));
    c.AgenciaDigito = header.trimmed(58, 1);
    if (!DefineCodigoBeneficiarioHeader().trimmed().isEmpty()) {
        c.CodigoCedente = header.trimmed(59, 14);
    } else {
        c.setConta(header.trimmed(59, 12));
        c.ContaDigito = header.trimmed(71, 1);
    }
    c.setTipoInscricao(header.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoClass::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = DefineSeuNumeroRetorno(l);
    t.NumeroDocumento = DefineNumeroDocumentoRetorno(l);
    t.setCarteira(l.text(DefinePosicaoCarteiraRetorno(), fpVIRuBanco->TamanhoCarteira()));
    switch (l.number(58, 1)) {
    case 1: t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
    case 2: t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
    case 3: t.CaracTitulo = TVIRuCaracTitulo::tcCaucionada; break;
    case 4: t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
    case 5: t.CaracTitulo = TVIRuCaracTitulo::tcVendor; break;
    default: break;
    }
    t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.numberOr(16, 2, 0)));
    DefineRejeicaoComplementoRetorno(l, t);
}

void TVIRuBancoClass::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(78, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (const QDate d = DefineDataOcorrenciaRetorno(l); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
    DefineCanalLiquidacaoRetorno240(l, t);
}

void TVIRuBancoClass::LerRetorno400Transacao4(TVIRuTitulo*, const LineReader&) {}

Currency TVIRuBancoClass::CalcularPadraoJuros(const TVIRuTitulo& titulo)
{
    if (titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal
        || titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorMensal
        || titulo.CodigoMora() == QLatin1String("2") || titulo.CodigoMora() == QLatin1String("B"))
        return titulo.ValorMoraJuros;
    return PercentualABNT(titulo.ValorMoraJuros, titulo.ValorDocumento());
}

Currency TVIRuBancoClass::CalcularPadraoMulta(const TVIRuTitulo& titulo)
{
    return titulo.MultaValorFixo ? titulo.PercentualMulta * 100 : titulo.PercentualMulta;
}

QString TVIRuBancoClass::CalcularNomeArquivoRemessa()
{
    TVIRuBoleto& b = boleto();
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    if (!b.NomeArqRemessa.isEmpty())
        return pasta + QLatin1Char('/') + b.NomeArqRemessa;
    const QString base = pasta + QStringLiteral("/cb") + FormataData(QDate::currentDate(), u"ddmm");
    qint64 limite = 1;
    for (int i = 0; i < fpDigitosSequencialArquivoRemessa; ++i)
        limite *= 10;
    for (qint64 n = 1; n < limite; ++n) {
        const QString candidato = base + ZeroFill(n, fpDigitosSequencialArquivoRemessa) + QStringLiteral(".rem");
        if (!QFileInfo::exists(candidato))
            return candidato;
    }
    throw EVIRuBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje em %1").arg(pasta));
}

bool TVIRuBancoClass::ValidarDadosRetorno(const QString& agencia, const QString& contaCedente,
                                          const QString& cnpjcpf, bool validaCodCedente)
{
    const TVIRuBoleto& b = boleto();
    if (b.LeCedenteRetorno)
        return true;
    const TVIRuCedente& c = cedente();
    if (!cnpjcpf.isEmpty() && cnpjcpf != SomenteNumeros(c.CNPJCPF()))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(cnpjcpf));
    if (!contaCedente.isEmpty()) {
        const qint64 agArquivo = LerInteiro(agencia).value_or(0);
        const qint64 agCedente = LerInteiro(SomenteNumeros(c.Agencia())).value_or(0);
        bool confere = agArquivo == agCedente;
        if (validaCodCedente) {
            confere = confere && LerInteiro(contaCedente).value_or(0)
                    == LerInteiro(SomenteNumeros(c.CodigoCedente)).value_or(0);
        } else {
            confere = confere && contaCedente == UltimosCaracteres(SomenteNumeros(c.Conta()), int(contaCedente.size()));
        }
        if (!confere) {
            throw EVIRuBoleto(QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do Cedente!")
                                  .arg(agencia, contaCedente));
        }
    }
    return true;
}

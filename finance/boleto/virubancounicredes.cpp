#include "finance/boleto/virubancounicredes.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

namespace bancounicredes {
namespace {
constexpr int kMarcadorUnicred = 944;
}  // namespace
}  // namespace bancounicredes

TVIRuBancoUnicredES::TVIRuBancoUnicredES(TVIRuBanco& owner) : TVIRuBancoUnicredRS(owner)
{
    fpNumero = 136;
    fpDigito = 8;
    fpNome = QStringLiteral("UNICRED DO BRASIL");
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = QStringLiteral("000");
    fpCodigosMoraAceitos = QStringLiteral("125");
    fpModuloMultiplicadorFinal = 9;
    fpLayoutVersaoLote = 44;
    fpLayoutVersaoArquivo = 85;
}

QString TVIRuBancoUnicredES::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo) { return titulo.NossoNumero(); }

QString TVIRuBancoUnicredES::DefineCodigoProtesto(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoNegativacao) {
    case TVIRuCodigoNegativacao::cnProtestarCorrido: return QStringLiteral("1");
    case TVIRuCodigoNegativacao::cnProtestarUteis: return QStringLiteral("2");
    case TVIRuCodigoNegativacao::cnNaoProtestar: return QStringLiteral("3");
    case TVIRuCodigoNegativacao::cnNegativar: return QStringLiteral("4");
    case TVIRuCodigoNegativacao::cnNegativarUteis: return QStringLiteral("5");
    case TVIRuCodigoNegativacao::cnNaoNegativar: return QStringLiteral("6");
    default: return QStringLiteral("0");
    }
}

QString TVIRuBancoUnicredES::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return titulo.NossoNumero() + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoUnicredES::DefineCaucionada(const TVIRuTitulo& titulo)
{
    if (fpNumero != 136 || fpLayoutVersaoArquivo != 85)
        return QStringLiteral(" ");
    if (titulo.EspecieDoc == QLatin1String("31") || titulo.EspecieDoc == QLatin1String("CC"))
        return QStringLiteral("N");
    return titulo.CaracTitulo == TVIRuCaracTitulo::tcCaucionada ? QStringLiteral("S") : QStringLiteral("N");
}

QString TVIRuBancoUnicredES::nomeNoCabecalho() const
{
    return fpLayoutVersaoLote == bancounicredes::kMarcadorUnicred ? QStringLiteral("UNICRED") : fpNome;
}

void TVIRuBancoUnicredES::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    struct Restaura {
        QString& nome;
        QString antes;
        ~Restaura() { nome = antes; }
    } restaura{fpNome, fpNome};
    fpNome = nomeNoCabecalho();
    TVIRuBancoClass::GerarRegistroHeader400(numeroRemessa, remessa);
}

namespace bancounicredes {
namespace {

QString codigoMoraJuros(TVIRuCodigoJuros codigo, qint64 valorX10000)
{
    if (valorX10000 == 0)
        return QStringLiteral("5");
    switch (codigo) {
    case TVIRuCodigoJuros::cjValorDia: return QStringLiteral("1");
    case TVIRuCodigoJuros::cjTaxaMensal: return QStringLiteral("2");
    case TVIRuCodigoJuros::cjValorMensal: return QStringLiteral("3");
    case TVIRuCodigoJuros::cjTaxaDiaria: return QStringLiteral("4");
    default: return QStringLiteral("5");
    }
}

QString codigoMulta(TVIRuCodigoMulta codigo)
{
    switch (codigo) {
    case TVIRuCodigoMulta::cmValorFixo: return QStringLiteral("1");
    case TVIRuCodigoMulta::cmPercentual: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

// The fine of a fixed-value code: the percentage's amount, truncated to whole cents.
qint64 multaTruncada(const TVIRuTitulo& t)
{
    return (t.ValorDocumento() * t.PercentualMulta).raw() / 100 / 100;   // raw has 4 places
}

QString protestoDias(const TVIRuTitulo& t, const QString& codigo)
{
    const int dias = codigo == QLatin1String("4") || codigo == QLatin1String("5") ? t.DiasDeNegativacao() : t.DiasDeProtesto();
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de %1 dias não cabe em 2 dígitos para a Unicred").arg(dias));
    return ZeroFill(dias, 2);
}

struct Detalhe {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero;
    QString multaCodigo;
    QString multa;
    QString mora;
    QString caucionada;
    QString ocorrencia;
    QString desconto;
    QString protesto;   // code and days
    QString tipoSacado;
    int sequencia;
};
using D = Detalhe;

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "1"),
    {2, 5, Pic::Z, [](const D& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->Agencia(), 5, "Agência")); }},
    {7, 1, Pic::A, [](const D& c, FieldSink& s) {
         if (c.cedente->AgenciaDigito.size() > 1)
             throw EVIRuBoleto(QStringLiteral("Dígito da agência deve ter 1 caractere para a Unicred: %1").arg(c.cedente->AgenciaDigito));
         s.text(c.cedente->AgenciaDigito);
     }},
    {8, 12, Pic::Z, [](const D& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->Conta(), 12, "Conta")); }},
    {20, 1, Pic::A, [](const D& c, FieldSink& s) {
         if (c.cedente->ContaDigito.size() > 1)
             throw EVIRuBoleto(QStringLiteral("Dígito da conta deve ter 1 caractere para a Unicred: %1").arg(c.cedente->ContaDigito));
         s.text(c.cedente->ContaDigito);
     }},
    Cnab::lit<D>(21, 1, "0"),
    {22, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(LerInteiro(c.titulo->Carteira().trimmed()).value_or(0)); }},
    Cnab::zeros<D>(25, 13),
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    Cnab::lit<D>(63, 5, "13600"),
    Cnab::blanks<D>(68, 25),
    Cnab::lit<D>(93, 1, "0"),
    {94, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.multaCodigo); }},
    {95, 10, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.multa); }},
    {105, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.mora); }},
    Cnab::lit<D>(106, 1, "N"),
    {107, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.caucionada); }},
    Cnab::blanks<D>(108, 1),
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.ocorrencia); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<D>(140, 10),
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.desconto); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::lit<D>(157, 1, "0"),
    {158, 3, Pic::A, [](const D& c, FieldSink& s) { s.text(c.protesto); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::N, [](const D& c, FieldSink& s) {
         const QDate& d = c.titulo->DataDesconto;
         if (d.isValid() && d >= QDate(2000, 1, 1))
             s.date(d);
         else
             s.zeros();
     }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDescontoAntDia); }},
    {193, 11, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<D>(204, 2, "00"),
    {206, 13, Pic::N, [](const D& c, FieldSink& s) {
         if (c.ocorrencia == QLatin1String("04"))
             s.cents(c.titulo->ValorAbatimento);
         else
             s.zeros();
     }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) {
         s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.titulo->Sacado.CNPJCPF, 14, "CNPJ/CPF do pagador"));
     }},
    {235, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // The CEP's digits: "80010-000" cut to eight would lose its last digit.
    {327, 8, Pic::Z, [](const D& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {335, 20, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {355, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<D>(357, 38),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia); }},
};

}  // namespace
}  // namespace bancounicredes

void TVIRuBancoUnicredES::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancounicredes::D ctx{&titulo, &cedente(), {}, {}, QString(10, QLatin1Char('0')), {}, DefineCaucionada(titulo),
                          TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                          titulo.CodigoDesconto == TVIRuCodigoDesconto::cdValorFixo ? QStringLiteral("1") : QStringLiteral("0"),
                          QStringLiteral("300"), DefineTipoSacado(titulo), int(remessa.size()) + 1};
    QString nn, digito;
    DefineNossoNumeroRemessa(titulo, nn, digito);
    ctx.nossoNumero = nn + digito;
    if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0)
        ctx.protesto = DefineCodigoProtesto(titulo) + bancounicredes::protestoDias(titulo, QStringLiteral("1"));
    ctx.mora = bancounicredes::codigoMoraJuros(titulo.CodigoMoraJuros, EscalaPar(titulo.ValorMoraJuros, 4));
    const TVIRuCodigoMulta multa = titulo.MultaValorFixo ? TVIRuCodigoMulta::cmValorFixo : titulo.CodigoMulta;
    ctx.multaCodigo = titulo.PercentualMulta > Currency() ? bancounicredes::codigoMulta(multa) : QStringLiteral("3");
    if (titulo.PercentualMulta > Currency()) {
        if (ctx.multaCodigo == QLatin1String("1"))
            ctx.multa = ZeroFill(bancounicredes::multaTruncada(titulo), 10);
        else if (ctx.multaCodigo == QLatin1String("2"))
            ctx.multa = ZeroFill(EmCentavos(titulo.PercentualMulta), 10);
    }
    QString linha = Cnab::fill<bancounicredes::D>(bancounicredes::kDetalhe400, ctx, 400);
    UpperAscii(linha);
    titulo.CodigoMulta = multa;   // the title changes only once its line is whole
    remessa.append(linha);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240

namespace bancounicredes {
namespace {

struct Cabecalho {
    const TVIRuBancoUnicredES* banco;
    const TVIRuCedente* cedente;
    QString nome;
    QString codigo;
    int versaoLote;
    int numeroRemessa;
    QDateTime agora;
};
using C = Cabecalho;

void bancoC(const C& c, FieldSink& s) { s.number(c.banco->Numero()); }
void inscricao(const C& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }
void nomeCedente(const C& c, FieldSink& s) { s.text(c.cedente->Nome); }
void digitoAgencia(const C& c, FieldSink& s)
{
    if (c.cedente->AgenciaDigito.size() > 1)
        throw EVIRuBoleto(QStringLiteral("Dígito da agência deve ter 1 caractere para a Unicred: %1").arg(c.cedente->AgenciaDigito));
    s.text(c.cedente->AgenciaDigito);
}

constexpr Field<C> kHeaderArquivo[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 5, "00000"),
    Cnab::blanks<C>(9, 9),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    Cnab::blanks<C>(33, 20),
    {53, 5, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->Agencia(), 5, "Agência")); }},
    {58, 1, Pic::Z, digitoAgencia},
    {59, 14, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.codigo, 14, "Código do beneficiário")); }},
    {73, 30, Pic::A, nomeCedente},
    {103, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.nome); }},
    Cnab::blanks<C>(133, 10),
    Cnab::lit<C>(143, 1, "1"),
    {144, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const C& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    {167, 5, Pic::N, [](const C& c, FieldSink& s) { s.text(c.banco->DensidadeGravacao()); }},
    Cnab::lit<C>(172, 3, "000"),
    Cnab::lit<C>(175, 17, "REMESSA-PRODUCAO "),
    Cnab::blanks<C>(192, 49),
};

constexpr Field<C> kHeaderLote[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 7, "00011R0"),
    Cnab::lit<C>(11, 1, "1"),
    Cnab::blanks<C>(12, 2),
    {14, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.versaoLote); }},
    Cnab::blanks<C>(17, 1),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->CNPJCPF(), 15, "CNPJ/CPF")); }},
    Cnab::blanks<C>(34, 20),
    {54, 5, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->Agencia(), 5, "Agência")); }},
    {59, 1, Pic::Z, digitoAgencia},
    {60, 13, Pic::Z, [](const C& c, FieldSink& s) { s.text(TVIRuBancoUnicredRS::DigitosQueCabem(c.cedente->Conta(), 13, "Conta")); }},
    {73, 1, Pic::Z, [](const C& c, FieldSink& s) { s.text(c.cedente->ContaDigito.right(1)); }},
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<C>(104, 80),
    {184, 8, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<C>(200, 10, "0000000000"),
    Cnab::blanks<C>(210, 31),
};

}  // namespace
}  // namespace bancounicredes

QString TVIRuBancoUnicredES::GerarRegistroHeader240(int numeroRemessa)
{
    TVIRuCedente& c = cedente();
    if (c.ContaDigito.size() > 1 && c.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        c.DigitoVerificadorAgenciaConta = c.ContaDigito.right(1);
    const bool marcador = fpLayoutVersaoLote == bancounicredes::kMarcadorUnicred;
    const bancounicredes::C ctx{this, &c, nomeNoCabecalho(), DefineCodigoBeneficiarioHeader().trimmed(),
                                marcador ? 44 : fpLayoutVersaoLote, numeroRemessa, QDateTime::currentDateTime()};
    return Cnab::fill<bancounicredes::C>(bancounicredes::kHeaderArquivo, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancounicredes::C>(bancounicredes::kHeaderLote, ctx, 240);
}

QString TVIRuBancoUnicredES::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    Ajustes240 ajustes;
    const QString codigo = DefineCodigoProtesto(titulo);
    QString dias = QStringLiteral("00");
    if (codigo == QLatin1String("1") || codigo == QLatin1String("2")) {
        if (titulo.DiasDeProtesto() < 1)
            throw EVIRuBoleto(QStringLiteral("Informar a propriedade DiasDeProtesto !"));
        dias = bancounicredes::protestoDias(titulo, codigo);
    } else if (codigo == QLatin1String("4") || codigo == QLatin1String("5")) {
        if (titulo.DiasDeNegativacao() < 1)
            throw EVIRuBoleto(QStringLiteral("Informar a propriedade DiasDeNegativacao !"));
        dias = bancounicredes::protestoDias(titulo, codigo);
    }
    ajustes.protesto = codigo + dias;
    ajustes.caucionada = DefineCaucionada(titulo);
    ajustes.semMora = DefineCodigoMoraJuros(titulo) == QLatin1String("5");
    if (titulo.PercentualMulta > Currency()) {
        const int multa = int(LerInteiro(DefineCodigoMulta(titulo)).value_or(3));
        if (multa == 1)
            ajustes.multa = ZeroFill(bancounicredes::multaTruncada(titulo), 15);
        else if (multa == 2)
            ajustes.multa = ZeroFill(EmCentavos(titulo.PercentualMulta), 15);
    }
    // Santa Catarina's cooperatives take ten characters of the document number, right-aligned.
    if (cedente().UF == QLatin1String("SC"))
        titulo.NumeroDocumento = titulo.NumeroDocumento.left(10).rightJustified(15, QLatin1Char(' '));
    return montarSegmentos240(titulo, ajustes);
}

namespace bancounicredes {
namespace {

// Sets the bank's nosso-número size for one reading and restores it, also on a refusal.
struct TamanhoDuranteLeitura {
    TVIRuBancoClass& banco;
    int antes;
    TamanhoDuranteLeitura(TVIRuBancoClass& b, int tamanho) : banco(b), antes(b.TamanhoMaximoNossoNum())
    {
        banco.setTamanhoMaximoNossoNum(tamanho);
    }
    ~TamanhoDuranteLeitura() { banco.setTamanhoMaximoNossoNum(antes); }
};

}  // namespace
}  // namespace bancounicredes

void TVIRuBancoUnicredES::LerRetorno240(const QStringList& retorno)
{
    const bancounicredes::TamanhoDuranteLeitura tamanho(*this, 19);
    TVIRuBancoClass::LerRetorno240(retorno);
}

int TVIRuBancoUnicredES::DefinePosicaoNossoNumeroRetorno() { return layout() == TVIRuLayoutRemessa::c240 ? 39 : 71; }

QString TVIRuBancoUnicredES::DefineSeuNumeroRetorno(const LineReader& linha)
{
    return layout() == TVIRuLayoutRemessa::c240 ? linha.text(59, 15) : TVIRuBancoClass::DefineSeuNumeroRetorno(linha);
}

QString TVIRuBancoUnicredES::DefineNumeroDocumentoRetorno(const LineReader& linha)
{
    return layout() == TVIRuLayoutRemessa::c240 ? linha.text(59, 15) : TVIRuBancoClass::DefineNumeroDocumentoRetorno(linha);
}

QString TVIRuBancoUnicredES::DefinerCnpjCPFRetorno240(const LineReader& linha)
{
    return linha.at(18) == QLatin1Char('1') ? linha.text(22, 11) : linha.text(19, 14);
}

void TVIRuBancoUnicredES::DefineRejeicaoComplementoRetorno(const LineReader& linha, TVIRuTitulo& titulo)
{
    const QString motivo = linha.trimmed(214, 8);
    titulo.MotivoRejeicaoComando.append(motivo);
    titulo.DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(motivo));
}

void TVIRuBancoUnicredES::DefineCanalLiquidacaoRetorno240(const LineReader& linha, TVIRuTitulo& titulo)
{
    titulo.CodigoLiquidacao = linha.text(108, 3);
    titulo.CodigoLiquidacaoDescricao = CodigoLiquidacaoDescricao(int(linha.number(108, 3)));
    titulo.ValorOutrasDespesas = Currency();
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoUnicredES::LerRetorno400(const QStringList& retorno)
{
    const bancounicredes::TamanhoDuranteLeitura tamanho(*this, 17);
    TVIRuBancoClass::LerRetorno400(retorno);
}

void TVIRuBancoUnicredES::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    if (retorno.size() < 2)
        header.fail(QStringLiteral("o arquivo termina sem o registro trailer; o arquivo está incompleto"));
    const LineReader primeiro(retorno.at(1), 2);
    primeiro.requireLength(400);
    const QString codigo = header.trimmed(108, 14);
    const QString nome = header.trimmed(47, 30);
    b.NumeroArquivo = int(header.numberOr(101, 7, 0));
    if (const QDate d = header.date(95, 6); d.isValid())
        b.DataArquivo = d;
    const QString agencia = primeiro.trimmed(18, fpTamanhoAgencia);
    const QString conta = primeiro.trimmed(23, 8);
    const QString digito = primeiro.text(31, 1);
    const bool fisica = primeiro.numberOr(2, 2, 0) == 1;
    const QString cnpjcpf = fisica ? primeiro.text(7, 11) : primeiro.text(4, 14);
    ValidarDadosRetorno(agencia, conta);
    if (!b.LeCedenteRetorno && codigo != ZeroFill(SomenteNumeros(c.CodigoCedente), 14))
        throw EVIRuBoleto(QStringLiteral("Código da Empresa do arquivo inválido"));
    c.setTipoInscricao(fisica ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.CodigoCedente = codigo;
    c.Nome = nome;
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = digito;
}

void TVIRuBancoUnicredES::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(280, 26);
    t.NumeroDocumento = l.text(117, 10);
    const int m = int(l.numberOr(327, 2, 0));
    static constexpr int kDoRetorno[] = {0, 1, 6, 7, 9, 13, 14};
    t.OcorrenciaOriginal.Tipo = std::find(std::begin(kDoRetorno), std::end(kDoRetorno), m) != std::end(kDoRetorno)
        ? CodOcorrenciaToTipo(int(l.numberOr(109, 2, 0))) : CodOcorrenciaToTipoRemessa(m);
    for (int pos = 319; pos <= 325; pos += 2) {
        QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty())
            motivo = QStringLiteral("00");
        t.MotivoRejeicaoComando.append(motivo);
        if (motivo != QLatin1String("00"))
            t.DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(motivo));
    }
    if (const QDate d = l.date(111, 6); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(147, 6); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorRecebido = l.amount(306, 13);
    t.ValorPago = l.amount(254, 13);
    t.setNossoNumero(l.text(46, 17));
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.Liquidacao.Banco = int(l.numberOr(166, 3, -1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
    if (const QDate d = l.date(176, 6); d.isValid())
        t.DataCredito = d;
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancounicredes {
namespace {

struct Ocorrencia {
    int codigo;
    const char16_t* descricao;
};

constexpr Cnab::Code<T, Ocorrencia> kRetornos[] = {
    {T::toRetornoLiquidadoEmCartorio, {1, u"01-Título Protestado Pago em Cartório"}},
    {T::toRetornoRegistroConfirmado, {2, u"02-Instrução Confirmada"}},
    {T::toRetornoInstrucaoRejeitada, {3, u"03-Instrução Rejeitada"}},
    {T::toRetornoSustadoJudicial, {4, u"04-Título protestado sustado judicialmente"}},
    {T::toRetornoLiquidado, {6, u"06-Liquidação Normal"}},
    {T::toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, {7, u"07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"}},
    {T::toRetornoProtestoSustadoDefinitivo, {8, u"08-Título Protestado Sustado Judicialmente em Definitivo"}},
    {T::toRetornoLiquidadoTituloDescontado, {9, u"09-Liquidação de Título Descontado"}},
    {T::toRetornoProtestado, {10, u"10-Protesto Solicitado"}},
    {T::toRetornoProtestadoEmCartorio, {11, u"11-Protesto em Cartório"}},
    {T::toRetornoSustacaoSolicitada, {12, u"12-Sustação Solicitada"}},
    {T::toRetornoTituloDescontado, {13, u"13-Título Utilizado Como Garantia em Operação de Desconto"}},
    {T::toRetornoTituloDescontavel, {14, u"14-Título Com Desistência de Garantia em Operação de Desconto"}},
};

// Remittance codes: the types writing them under CNAB 240 and CNAB 400, and their texts.
struct Remessa {
    int codigo;
    T c240;   // toRemessaRegistrar: none under CNAB 240
    T c400;
    const char16_t* descricao;
};
constexpr Remessa kRemessas[] = {
    {2, T::toRemessaBaixar, T::toRemessaBaixar, u"02-Pedido de Baixa"},
    {4, T::toRemessaConcederAbatimento, T::toRemessaConcederAbatimento, u"04-Concessão de Abatimento"},
    {5, T::toRemessaCancelarAbatimento, T::toRemessaCancelarAbatimento, u"05-Cancelamento de Abatimento concedido"},
    {6, T::toRemessaAlterarVencimento, T::toRemessaAlterarVencimento, u"06-Alteração de vencimento"},
    {9, T::toRemessaProtestar, T::toRemessaProtestar, u"09-Pedido de protesto"},
    {11, T::toRemessaCancelarInstrucaoProtesto, T::toRemessaSustarProtestoManterCarteira, u"11-Sustar protesto e manter em carteira"},
    {22, T::toRemessaAlterarControleParticipante, T::toRemessaAlterarSeuNumero, u"22-Alteração do seu número"},
    {23, T::toRemessaAlterarDadosPagador, T::toRemessaAlterarDadosPagador, u"23-Alteração de dados do pagador"},
    {25, T::toRemessaCancelarInstrucaoProtestoBaixa, T::toRemessaSustarProtestoBaixarTitulo, u"25-Sustar protesto e baixar título"},
    {26, T::toRemessaRegistrar, T::toRemessaProtestoAutomatico, u"26-Protesto automático"},
    {40, T::toRemessaRegistrar, T::toRemessaAlterarStatusDesconto, u"40-Alteração de status desconto"},
};

constexpr Cnab::Code<int, const char16_t*> kOrigens[] = {
    {0, u"00 – Sem Tipo de Instrução Origem a informar"}, {1, u"01 - Remessa"}, {2, u"02 - Pedido de Baixa"},
    {4, u"04 - Concessão de Abatimento"}, {5, u"05 - Cancelamento de Abatimento"}, {6, u"06 - Alteração de vencimento"},
    {8, u"08 - Alteração de Seu Número"}, {9, u"09 – Protestar"}, {10, u"10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, u"11 - Sustar Protesto e Manter em Carteira"}, {25, u"25 - Sustar Protesto e Baixar Título"},
    {26, u"26 – Protesto automático"}, {31, u"31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, u"40 - Alteração de Carteira"},
};

constexpr Cnab::Code<int, const char16_t*> kCanais[] = {
    {0, u"000 Sem informação relevante"}, {161, u"161 Internet Banking"}, {162, u"162 ATM"}, {163, u"163 Caixa"},
    {164, u"164 Vururidavo"}, {165, u"165 Monitor de TED"}, {166, u"166 Compe"}, {167, u"167 DDA"},
    {168, u"168 Banco Correspondente"}, {190, u"190 Lotérica"}, {234, u"234 Agendamento"}, {268, u"268 Mobile"},
    {308, u"308 Cartório"}, {333, u"333 Pix"},
};

// Complements with their own wording; the registration refusals 1-86 otherwise share the CNAB
// 240 rejection texts, and the ranges without a row of their own are told by their group.
constexpr Cnab::Code<QStringView, const char16_t*> kComplementos[] = {
    {u"00", u"00 - Sem Complemento a informar"},
    {u"37", u"37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {u"41", u"41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de Protesto não confirmada pelo cartório"},
    {u"101", u"101 - Data da apresentação inferior à data de vencimento"},
    {u"170", u"170 - Dados do Cedente em branco ou inválido"},
    {u"A5", u"A5 - Título Liquidado"},
    {u"A8", u"A8 - Título em Protesto"},
    {u"C0", u"C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {u"D0", u"D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {u"E23", u"E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {u"E25", u"E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
};

constexpr int kRecusas[] = {1, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 20, 24, 25, 26, 27, 28, 29, 30, 33, 34, 37,
                            38, 39, 40, 41, 45, 46, 47, 48, 52, 57, 58, 59, 60, 63, 79, 80, 86};

// The letter keys: C0, C1, C3-C10, D0-D3, E0-E25 and their groups.
QString grupoDaLetra(const QString& chave)
{
    const QChar letra = chave.at(0);
    const std::optional<qint64> n = LerInteiro(QStringView(chave).mid(1));
    if (!n || chave.size() < 2)
        return {};
    if (letra == QLatin1Char('C') && (*n == 0 || *n == 1 || (*n >= 3 && *n <= 10)))
        return chave + QStringLiteral(" – Recusa dos dados do beneficiário ou da liquidação");
    if (letra == QLatin1Char('D') && *n <= 3)
        return chave + QStringLiteral(" – Recusa do produto Desconto");
    if (letra == QLatin1Char('E') && *n <= 25)
        return chave + QStringLiteral(" – Recusa de endereço, e-mail, protesto ou pagamento parcial");
    return {};
}

}  // namespace
}  // namespace bancounicredes

QString TVIRuBancoUnicredES::CodComplementoMovimento(const QString& motivo)
{
    if (const auto proprio = Cnab::lookup(bancounicredes::kComplementos, QStringView(motivo)))
        return *proprio;
    if (const std::optional<qint64> n = LerInteiro(motivo)) {
        if (*n >= 101 && *n <= 170)
            return QString::number(*n) + QStringLiteral(" - Recusa do cartório para o protesto");
        if (std::find(std::begin(bancounicredes::kRecusas), std::end(bancounicredes::kRecusas), *n)
            == std::end(bancounicredes::kRecusas))
            return {};
        // The rejection text with its code and separator written as this table writes them.
        const QString texto = textoRecusa240(int(*n)).value_or(QString());
        const auto separador = std::find_if(texto.begin(), texto.end(), [](QChar ch) { return !ch.isDigit() && ch != QLatin1Char(' '); });
        return ZeroFill(*n, 2) + QStringLiteral(" - ") + texto.mid(separador - texto.begin() + 1).trimmed();
    }
    return bancounicredes::grupoDaLetra(motivo);
}

QString TVIRuBancoUnicredES::CodigoLiquidacaoDescricao(int codigo)
{
    return Cnab::lookup(bancounicredes::kCanais, codigo).value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoUnicredES::CodOcorrenciaToTipo(int codigo)
{
    for (const auto& row : bancounicredes::kRetornos) {
        if (row.value.codigo == codigo)
            return row.key;
    }
    return T::toRetornoOutrasOcorrencias;
}

QString TVIRuBancoUnicredES::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto row = Cnab::lookup(bancounicredes::kRetornos, tipo);
    return ZeroFill(row ? row->codigo : 2, 2);
}

QString TVIRuBancoUnicredES::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    const bool c240 = layout() == TVIRuLayoutRemessa::c240;
    for (const bancounicredes::Remessa& r : bancounicredes::kRemessas) {
        const T escreve = c240 ? r.c240 : r.c400;
        if (escreve == tipo && escreve != T::toRemessaRegistrar)
            return ZeroFill(r.codigo, 2);
    }
    return QStringLiteral("01");
}

TVIRuTipoOcorrencia TVIRuBancoUnicredES::CodOcorrenciaToTipoRemessa(int codigo)
{
    for (const bancounicredes::Remessa& r : bancounicredes::kRemessas) {
        if (r.codigo == codigo)
            return r.c400;
    }
    return T::toRemessaRegistrar;
}

QString TVIRuBancoUnicredES::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int remessa = int(LerInteiro(TipoOcorrenciaToCodRemessa(tipo)).value_or(0));
    for (const bancounicredes::Remessa& r : bancounicredes::kRemessas) {
        if (r.codigo == remessa)
            return QString::fromUtf16(r.descricao);
    }
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    for (const auto& row : bancounicredes::kRetornos) {
        if (row.value.codigo == codigo)
            return QString::fromUtf16(row.value.descricao);
    }
    return {};
}

QString TVIRuBancoUnicredES::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia, int motivo)
{
    return Cnab::lookup(bancounicredes::kOrigens, motivo).value_or(QStringLiteral("XX – Evento Não Mapeado"));
}

QStringList TVIRuBancoUnicredES::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("detalhe 400", 400, bancounicredes::kDetalhe400)
        + layoutProblems("header de arquivo 240", 240, bancounicredes::kHeaderArquivo)
        + layoutProblems("header de lote 240", 240, bancounicredes::kHeaderLote);
}

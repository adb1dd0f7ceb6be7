#include "finance/boleto/virubancoitau.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/layoutitau.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoItau::TVIRuBancoItau(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 341;
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO ITAU SA");
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    fpModuloMultiplicadorInicial = 1;
    fpModuloMultiplicadorFinal = 2;
    fpModuloMultiplicadorAtual = 2;
    fpCodigosMoraAceitos = QStringLiteral("123590919305");
}

namespace bancoitau {
namespace {

bool c240(TVIRuLayoutRemessa l) { return l == TVIRuLayoutRemessa::c240; }

// The nosso número as the bank's fields carry it: eight digits.
QString nossoNumero8(const TVIRuTitulo& t)
{
    const QString& nn = t.NossoNumero();
    return nn.size() == 8 ? nn : PadLeft(nn, 8, QLatin1Char('0'));
}

// Carteiras whose check digit leaves the agency and account out.
bool carteiraSemConta(const QString& carteira)
{
    static constexpr const char* kCarteiras[] = {"116", "117", "119", "134", "135", "136", "104", "147", "105",
                                                 "112", "212", "166", "113", "126", "131", "145", "150", "168"};
    for (const char* c : kCarteiras) {
        if (carteira == QLatin1String(c))
            return true;
    }
    return false;
}

QString pessoa129(TVIRuPessoa p)
{
    switch (p) {
    case TVIRuPessoa::pFisica: return QStringLiteral("1");
    case TVIRuPessoa::pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

}  // namespace
}  // namespace bancoitau

QString TVIRuBancoItau::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    fpModulo.FormulaDigito = TVIRuCalcDigito::Formula::frModulo10;
    if (bancoitau::carteiraSemConta(titulo.Carteira()))
        return titulo.Carteira() + bancoitau::nossoNumero8(titulo);
    const TVIRuCedente& c = cedente();
    return c.Agencia() + c.Conta() + titulo.Carteira() + bancoitau::nossoNumero8(titulo);
}

// The calculator's modulo 10 with weights 2, 1 from the right, over the pieces of
// DefineDoctoDigitoNossoNumero without joining them: every slip asks for it twice.
QString TVIRuBancoItau::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const QString nn = bancoitau::nossoNumero8(titulo);
    const TVIRuCedente& c = cedente();
    const bool semConta = bancoitau::carteiraSemConta(titulo.Carteira());
    const QStringView partes[] = {semConta ? QStringView() : QStringView(c.Agencia()),
                                  semConta ? QStringView() : QStringView(c.Conta()), QStringView(titulo.Carteira()),
                                  QStringView(nn)};
    int soma = 0;
    int peso = 2;
    for (int p = 3; p >= 0; --p) {
        for (qsizetype i = partes[p].size() - 1; i >= 0; --i) {
            const int produto = (partes[p][i].unicode() - '0') * peso;
            soma += produto > 9 ? produto / 10 + produto % 10 : produto;
            peso = 3 - peso;
        }
    }
    const int r = soma % 10;
    return QString(QChar(u'0' + (r == 0 ? 0 : 10 - r)));
}

QString TVIRuBancoItau::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString nn = bancoitau::nossoNumero8(titulo);
    const QString dac = CalcularDigitoVerificador(titulo);
    // Each part has its place in the 25 digits: a part of another size would move the rest.
    const QStringView partes[] = {titulo.Carteira(), nn, dac, c.Agencia(), c.Conta(), c.ContaDigito, u"000"};
    constexpr int kTamanhos[] = {3, 8, 1, 4, 5, 1, 3};
    char16_t livre[25];
    int n = 0;
    for (int i = 0; i < 7; ++i) {
        if (partes[i].size() != kTamanhos[i] || !SoDigitos(partes[i]))
            throw EVIRuBoleto(QStringLiteral("Carteira (3), agência (4), conta (5) e dígito da conta (1) devem ter "
                                             "exatamente esses dígitos para o código de barras do %1")
                                  .arg(fpNome));
        for (QChar ch : partes[i])
            livre[n++] = ch.unicode();
    }
    return QString(reinterpret_cast<const QChar*>(livre), n);
}

QString TVIRuBancoItau::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    QString campo = titulo.Carteira() + bancoitau::nossoNumero8(titulo);
    campo.insert(3, QLatin1Char('/'));
    campo.insert(12, QLatin1Char('-'));
    return campo + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoItau::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('/') + c.Conta() + QLatin1Char('-') + c.ContaDigito;
}

QString TVIRuBancoItau::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    using Especie = Cnab::Code<const char*, const char*>;
    if (bancoitau::c240(layout())) {
        static constexpr Especie k240[] = {
            {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"}, {"CTR", "06"}, {"CSG", "07"},
            {"DS", "08"}, {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"CPS", "17"}, {"BDP", "18"},
        };
        for (const Especie& e : k240) {
            if (titulo.EspecieDoc.compare(QLatin1String(e.key), Qt::CaseInsensitive) == 0)
                return QLatin1String(e.value);
        }
        return QStringLiteral("99");
    }
    static constexpr Especie k400[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"}, {"CT", "06"}, {"CS", "07"},
        {"DS", "08"}, {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"PS", "17"},
    };
    const QString especie = titulo.EspecieDoc.trimmed();
    for (const Especie& e : k400) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("99");
}

QString TVIRuBancoItau::DefineTipoSacado(const TVIRuTitulo& titulo)
{
    return bancoitau::pessoa129(titulo.Sacado.Pessoa);
}

QString TVIRuBancoItau::DefineCodigoInscricao400(const TVIRuTitulo& titulo)
{
    const QString avalista = SomenteNumeros(titulo.Sacado.SacadoAvalista.CNPJCPF);
    if (bancoitau::c240(layout()) || avalista.isEmpty())
        return bancoitau::pessoa129(cedente().TipoInscricao());
    if (avalista.size() == 11)
        return QStringLiteral("3");
    return avalista.size() == 14 ? QStringLiteral("4") : QStringLiteral("9");
}

QString TVIRuBancoItau::DefineInstrucoesProtesto(const TVIRuTitulo& titulo)
{
    const QDate& venc = titulo.Vencimento();
    QString codigo;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > venc) {
        if (titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diCorridos)
            codigo = QStringLiteral("81");
        else if (titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis)
            codigo = QStringLiteral("82");
    } else if (titulo.DataNegativacao().isValid() && titulo.DataNegativacao() > venc) {
        codigo = QStringLiteral("66");
    }
    return codigo;
}

void TVIRuBancoItau::instrucaoProtesto(TVIRuTitulo& titulo)
{
    const QString codigo = DefineInstrucoesProtesto(titulo);
    if (!codigo.isEmpty() && PadLeft(titulo.Instrucao1.trimmed(), 2, QLatin1Char('0')) == QLatin1String("00"))
        titulo.Instrucao1 = codigo;
}

void TVIRuBancoItau::DefineProtestoNegativacao(const TVIRuTitulo& titulo)
{
    const QString codigo = DefineCodigoProtesto(titulo);
    if (codigo == QLatin1String("7")) {
        DataProtestoNegativacao = titulo.DataNegativacao();
        DiasProtestoNegativacao = QString::number(titulo.DiasDeNegativacao());
    } else if (codigo == QLatin1String("0") && titulo.DataLimitePagto.isValid()) {
        DataProtestoNegativacao = titulo.DataLimitePagto;
        DiasProtestoNegativacao = QString::number(
            titulo.Vencimento().isValid() ? titulo.Vencimento().daysTo(titulo.DataLimitePagto) : 0);
    } else if (codigo == QLatin1String("3") || codigo == QLatin1String("8")) {
        DataProtestoNegativacao = QDate();
        DiasProtestoNegativacao = QStringLiteral("0");
    } else {
        DataProtestoNegativacao = titulo.DataProtesto();
        DiasProtestoNegativacao = QString::number(titulo.DiasDeProtesto());
    }
}

QString TVIRuBancoItau::prazoProtesto(const TVIRuTitulo& titulo) const
{
    if (DataProtestoNegativacao.isValid() && DataProtestoNegativacao > titulo.Vencimento())
        return DiasProtestoNegativacao;
    return QStringLiteral("0");
}

int TVIRuBancoItau::DefinePosicaoNossoNumeroRetorno() { return bancoitau::c240(layout()) ? 41 : 63; }
int TVIRuBancoItau::DefinePosicaoCarteiraRetorno() { return bancoitau::c240(layout()) ? 38 : 83; }
QString TVIRuBancoItau::DefineCampoConvenio(int width) { return QString(width, QLatin1Char(' ')); }
QString TVIRuBancoItau::DefineCampoDigitoAgencia() { return QStringLiteral(" "); }
QString TVIRuBancoItau::DefineCampoDigitoConta() { return QStringLiteral(" "); }
QString TVIRuBancoItau::DefineCampoDigitoAgenciaConta() { return ZeroFill(cedente().ContaDigito.left(1), 1); }

QString TVIRuBancoItau::DefineCamposReservadosHeader240()
{
    return QString(54, QLatin1Char(' ')) + QStringLiteral("000") + QString(12, QLatin1Char(' '));
}

bool TVIRuBancoItau::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancoitau {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 11, "01REMESSA01"),
    Cnab::lit<H4>(12, 15, "COBRANCA"),
    {27, 4, Pic::Z, [](const H4& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    Cnab::lit<H4>(31, 2, "00"),
    {33, 5, Pic::Z, [](const H4& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {38, 1, Pic::Z, [](const H4& c, FieldSink& s) { s.text(c.cedente->ContaDigito.left(1)); }},
    Cnab::blanks<H4>(39, 8),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 3, "341"),
    Cnab::lit<H4>(80, 15, "BANCO ITAU SA"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<H4>(101, 294),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    TVIRuBancoItau* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString comando;
    QString especie;
    QString aceite;
    QString inscricao;
    QString numeroInscricao;
    QString tipoSacado;
    QString tipoAvalista;
    QDate dataJuros;         // null when no interest
    QDate dataDesconto;      // null when no discount
    QString campo352;        // positions 352-391
    QString prazo;           // protest days
    int sequencia;
};
using D4 = Detalhe400Ctx;

void agencia(const D4& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void conta(const D4& c, FieldSink& s) { s.digits(c.cedente->Conta()); }
void digitoConta(const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }
void carteira(const D4& c, FieldSink& s) { s.text(c.titulo->Carteira().trimmed()); }
void nossoNumero(const D4& c, FieldSink& s) { s.text(nossoNumero8(*c.titulo)); }
void valorDocumento(const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }
void vencimento(const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }
void especie(const D4& c, FieldSink& s) { s.text(c.especie); }
void aceite(const D4& c, FieldSink& s) { s.text(c.aceite); }
void dataDocumento(const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }
void tipoSacado(const D4& c, FieldSink& s) { s.text(c.tipoSacado); }
void cnpjSacado(const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }
void nomeSacado(const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }
void bairroSacado(const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }
void cepSacado(const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }
void cidadeSacado(const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }
void ufSacado(const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }
void nomeAvalista(const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }
void sequencia(const D4& c, FieldSink& s) { s.number(c.sequencia); }

template <class Pessoa>
QString endereco(const Pessoa& p)
{
    return p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento;
}
void enderecoSacado(const D4& c, FieldSink& s) { s.text(endereco(c.titulo->Sacado)); }

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.inscricao); }},
    {4, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.numeroInscricao); }},
    {18, 4, Pic::Z, agencia},
    Cnab::lit<D4>(22, 2, "00"),
    {24, 5, Pic::Z, conta},
    {29, 1, Pic::A, digitoConta},
    Cnab::blanks<D4>(30, 4),
    Cnab::lit<D4>(34, 4, "0000"),
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 8, Pic::Z, nossoNumero},
    Cnab::zeros<D4>(71, 13),
    {84, 3, Pic::B, carteira},
    Cnab::blanks<D4>(87, 21),
    Cnab::lit<D4>(108, 1, "I"),
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, vencimento},
    {127, 13, Pic::N, valorDocumento},
    Cnab::lit<D4>(140, 3, "341"),
    Cnab::zeros<D4>(143, 5),
    {148, 2, Pic::Z, especie},
    {150, 1, Pic::A, aceite},
    {151, 6, Pic::A, dataDocumento},
    {157, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1.trimmed()); }},
    {159, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2.trimmed()); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.dataDesconto); }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(std::max(c.titulo->ValorDesconto, Currency())); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::Z, tipoSacado},
    {221, 14, Pic::Z, cnpjSacado},
    {235, 30, Pic::A, nomeSacado},
    Cnab::blanks<D4>(265, 10),
    {275, 40, Pic::A, enderecoSacado},
    {315, 12, Pic::A, bairroSacado},
    {327, 8, Pic::Z, cepSacado},
    {335, 15, Pic::A, cidadeSacado},
    {350, 2, Pic::A, ufSacado},
    {352, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.campo352); }},
    // A term the field cannot hold is refused, not cut to its first digits.
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(LerInteiro(c.prazo).value_or(0)); }},
    Cnab::blanks<D4>(394, 1),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<D4> kMulta400[] = {
    Cnab::lit<D4>(1, 1, "2"),
    {2, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->MultaValorFixo ? u"1" : u"2"); }},
    {3, 8, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {11, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<D4>(24, 371),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<D4> kPix400[] = {
    Cnab::lit<D4>(1, 1, "3"),
    {2, 77, Pic::A, [](const D4& c, FieldSink& s) {
         if (const_cast<TVIRuTitulo*>(c.titulo)->QrCode().txId.isEmpty())
             s.text(c.cedente->PIX.Chave);
     }},
    {79, 64, Pic::A, [](const D4& c, FieldSink& s) { s.text(const_cast<TVIRuTitulo*>(c.titulo)->QrCode().txId); }},
    Cnab::blanks<D4>(143, 252),
    {395, 6, Pic::N, sequencia},
};

// Blank when the amount is not above zero, as the bank asks for an absent further discount.
template <Currency TVIRuTitulo::*valor, QDate TVIRuTitulo::*data>
constexpr std::array<Field<D4>, 2> descontoAdicional(int inicio)
{
    return {{
        {quint16(inicio), 6, Pic::A, [](const D4& c, FieldSink& s) {
             if (c.titulo->*valor > Currency())
                 s.date(c.titulo->*data);
         }},
        {quint16(inicio + 6), 13, Pic::N, [](const D4& c, FieldSink& s) {
             if (c.titulo->*valor > Currency())
                 s.cents(c.titulo->*valor);
         }},
    }};
}
constexpr auto kDesconto2 = descontoAdicional<&TVIRuTitulo::ValorDesconto2, &TVIRuTitulo::DataDesconto2>(354);
constexpr auto kDesconto3 = descontoAdicional<&TVIRuTitulo::ValorDesconto3, &TVIRuTitulo::DataDesconto3>(373);

constexpr Field<D4> kAvalista400[] = {
    Cnab::lit<D4>(1, 1, "5"),
    {2, 120, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    {122, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.tipoAvalista); }},
    {124, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {138, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(endereco(c.titulo->Sacado.SacadoAvalista)); }},
    {178, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Bairro); }},
    {190, 8, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CEP); }},
    {198, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.Cidade); }},
    {213, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.UF); }},
    Cnab::blanks<D4>(215, 139),
    Cnab::blanks<D4>(392, 3),
    {395, 6, Pic::N, sequencia},
};

constexpr Field<D4> kDetalhe400Tipo61[] = {
    Cnab::lit<D4>(1, 2, "61"),
    {3, 4, Pic::Z, agencia},
    Cnab::lit<D4>(7, 2, "00"),
    {9, 5, Pic::Z, conta},
    {14, 1, Pic::A, digitoConta},
    {15, 3, Pic::B, carteira},
    {18, 8, Pic::Z, nossoNumero},
    {26, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.banco->MontarCampoNossoNumero(*c.titulo).right(1)); }},
    Cnab::lit<D4>(27, 1, "0"),
    Cnab::lit<D4>(28, 4, "R$"),
    {32, 13, Pic::N, valorDocumento},
    {45, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {55, 6, Pic::A, vencimento},
    {61, 2, Pic::Z, especie},
    {63, 1, Pic::A, aceite},
    {64, 6, Pic::A, dataDocumento},
    {70, 2, Pic::Z, tipoSacado},
    {72, 15, Pic::Z, cnpjSacado},
    {87, 30, Pic::A, nomeSacado},
    Cnab::blanks<D4>(117, 9),
    {126, 40, Pic::A, enderecoSacado},
    {166, 12, Pic::A, bairroSacado},
    {178, 8, Pic::Z, cepSacado},
    {186, 15, Pic::A, cidadeSacado},
    {201, 2, Pic::A, ufSacado},
    {203, 30, Pic::A, nomeAvalista},
    Cnab::blanks<D4>(233, 4),
    {237, 55, Pic::A, [](const D4& c, FieldSink& s) { s.text(RemoveAcentos(c.titulo->LocalPagamento)); }},
    Cnab::blanks<D4>(292, 55),
    Cnab::lit<D4>(347, 2, "01"),
    {349, 15, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    Cnab::blanks<D4>(364, 31),
    {395, 6, Pic::N, sequencia},
};

template <int N>
void linhaMensagem(const D4& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > N)
        s.text(c.titulo->Mensagem.at(N));
}

constexpr Field<D4> kMensagem400[] = {
    Cnab::lit<D4>(1, 2, "62"),
    {3, 69, Pic::A, linhaMensagem<0>},
    {72, 69, Pic::A, linhaMensagem<1>},
    {141, 69, Pic::A, linhaMensagem<2>},
    {210, 69, Pic::A, linhaMensagem<3>},
    {279, 69, Pic::A, linhaMensagem<4>},
    Cnab::blanks<D4>(348, 47),
    {395, 6, Pic::N, sequencia},
};

bool carteiraTipo61(const TVIRuTitulo& t)
{
    static constexpr const char* kCarteiras[] = {"102", "103", "107", "172", "173", "196"};
    const QString carteira = t.Carteira().trimmed();
    for (const char* c : kCarteiras) {
        if (carteira == QLatin1String(c))
            return true;
    }
    return false;
}

template <std::size_t N>
void acrescentar(QStringList& remessa, const Field<D4> (&tabela)[N], D4& ctx)
{
    ctx.sequencia = int(remessa.size()) + 1;
    QString linha = Cnab::fill<D4>(tabela, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

}  // namespace
}  // namespace bancoitau

void TVIRuBancoItau::GerarRegistroHeader400(int, QStringList& remessa)
{
    const bancoitau::H4 ctx{&cedente(), QDate::currentDate()};
    QString linha = Cnab::fill<bancoitau::H4>(bancoitau::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoItau::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancoitau::D4 ctx{this, &titulo, &cedente(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0};
    ctx.comando = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.aceite = DefineAceite(titulo);
    ctx.especie = DefineEspecieDoc(titulo);
    if (titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid())
        ctx.dataJuros = titulo.DataMoraJuros;
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid())
        ctx.dataDesconto = titulo.DataDesconto;
    ctx.inscricao = DefineCodigoInscricao400(titulo);
    ctx.numeroInscricao = ctx.inscricao == QLatin1String("3") || ctx.inscricao == QLatin1String("4")
        ? SomenteNumeros(titulo.Sacado.SacadoAvalista.CNPJCPF) : cedente().CNPJCPF();
    ctx.tipoSacado = DefineTipoSacado(titulo);
    ctx.tipoAvalista = DefineTipoSacadoAvalista(titulo);
    instrucaoProtesto(titulo);
    DefineProtestoNegativacao(titulo);

    QStringList partes;
    for (const QString& m : titulo.Mensagem)
        partes.append(m.trimmed());
    const QString mensagem = partes.join(QLatin1Char(' ')).trimmed();
    const QString dataJuros = FormataData(ctx.dataJuros, u"ddmmyy");
    auto instrucao = [&](const char* codigo) {
        return titulo.Instrucao1 == QLatin1String(codigo) || titulo.Instrucao2 == QLatin1String(codigo);
    };
    if (instrucao("94"))
        ctx.campo352 = PrimeirosCaracteres(mensagem, 30);
    else if (instrucao("93"))
        ctx.campo352 = PadRight(PrimeirosCaracteres(mensagem, 30), 34) + dataJuros;
    else
        ctx.campo352 = PadRight(PrimeirosCaracteres(titulo.Sacado.SacadoAvalista.NomeAvalista, 30), 34) + dataJuros;
    ctx.prazo = prazoProtesto(titulo);

    if (bancoitau::carteiraTipo61(titulo)) {
        bancoitau::acrescentar(remessa, bancoitau::kDetalhe400Tipo61, ctx);
        if (const QString mensagens = MontaInstrucoesCNAB400(titulo, int(remessa.size())); !mensagens.isEmpty())
            remessa.append(mensagens);
        return;
    }
    bancoitau::acrescentar(remessa, bancoitau::kDetalhe400, ctx);
    if (titulo.PercentualMulta > Currency())
        bancoitau::acrescentar(remessa, bancoitau::kMulta400, ctx);
    if (!cedente().PIX.Chave.isEmpty())
        bancoitau::acrescentar(remessa, bancoitau::kPix400, ctx);
    if (!titulo.Sacado.Email.isEmpty() || !titulo.Sacado.SacadoAvalista.CNPJCPF.isEmpty()) {
        ctx.sequencia = int(remessa.size()) + 1;
        QString linha = Cnab::linhaEmBranco(400);
        Cnab::fillInto<bancoitau::D4>(linha, bancoitau::kAvalista400, ctx);
        Cnab::fillInto<bancoitau::D4>(linha, bancoitau::kDesconto2, ctx);
        Cnab::fillInto<bancoitau::D4>(linha, bancoitau::kDesconto3, ctx);
        UpperAscii(linha);
        remessa.append(linha);
    }
}

QString TVIRuBancoItau::MontaInstrucoesCNAB400(const TVIRuTitulo& titulo, int nRegistro)
{
    if (titulo.Mensagem.isEmpty())
        return {};
    bancoitau::D4 ctx{this, &titulo, &cedente(), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, nRegistro + 1};
    QString linha = Cnab::fill<bancoitau::D4>(bancoitau::kMensagem400, ctx, 400);
    UpperAscii(linha);
    return linha;
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancoitau {
namespace {

struct Segmento240Ctx {
    TVIRuBancoItau* banco;
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString especie;
    QString aceite;
    QString codigoProtesto;
    QString prazo;
    QDate dataJuros;
    QDate dataDesconto;
    QString tipoSacado;
    QString tipoAvalista;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Segmento>
constexpr std::array<Field<S2>, 7> inicioSegmento()
{
    return {{
        Cnab::lit<S2>(1, 3, "341"),
        Cnab::lit<S2>(4, 4, "0001"),
        Cnab::lit<S2>(8, 1, "3"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, Segmento == 'P' ? "P" : Segmento == 'Q' ? "Q" : "R"),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->TipoOcorrenciaRemessa); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

bool baixaAposVencimento(const TVIRuTitulo& t)
{
    return t.DataBaixa.isValid() && t.Vencimento().isValid() && t.DataBaixa > t.Vencimento();
}

constexpr Field<S2> kSegmentoP[] = {
    Cnab::lit<S2>(18, 1, "0"),
    {19, 4, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    Cnab::blanks<S2>(23, 1),
    Cnab::zeros<S2>(24, 7),
    {31, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Conta()); }},
    Cnab::blanks<S2>(36, 1),
    {37, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {38, 3, Pic::B, [](const S2& c, FieldSink& s) { s.text(c.titulo->Carteira().trimmed()); }},
    {41, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.text(nossoNumero8(*c.titulo)); }},
    {49, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->CalcularDigitoVerificador(*c.titulo)); }},
    Cnab::blanks<S2>(50, 8),
    Cnab::zeros<S2>(58, 5),
    {63, 10, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    Cnab::blanks<S2>(73, 5),
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::zeros<S2>(101, 5),
    Cnab::lit<S2>(106, 1, "0"),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.aceite); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    Cnab::lit<S2>(118, 1, "0"),
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.dataJuros); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->ValorMoraJuros, Currency())); }},
    Cnab::lit<S2>(142, 1, "0"),
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.dataDesconto); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->ValorDesconto, Currency())); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoProtesto); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.number(LerInteiro(c.prazo).value_or(0)); }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(baixaAposVencimento(*c.titulo) ? u"1" : u"0"); }},
    {225, 2, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(baixaAposVencimento(t) ? t.Vencimento().daysTo(t.DataBaixa) : 0);
     }},
    Cnab::zeros<S2>(227, 13),
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 30, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<S2>(64, 10),
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(endereco(c.titulo->Sacado)); }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    // Digits only: a stored "80010-000" would otherwise lose its last digit.
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoAvalista); }},
    {155, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 30, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::blanks<S2>(200, 10),
    Cnab::zeros<S2>(210, 3),
    Cnab::blanks<S2>(213, 28),
};

template <Currency TVIRuTitulo::*valor, QDate TVIRuTitulo::*data>
constexpr std::array<Field<S2>, 3> desconto240(int inicio)
{
    return {{
        Cnab::lit<S2>(inicio, 1, "0"),
        {quint16(inicio + 1), 8, Pic::A, [](const S2& c, FieldSink& s) {
             s.date(c.titulo->*valor > Currency() ? c.titulo->*data : QDate());
         }},
        {quint16(inicio + 9), 15, Pic::N, [](const S2& c, FieldSink& s) {
             s.cents(std::max(c.titulo->*valor, Currency()));
         }},
    }};
}
constexpr auto kDesconto2R = desconto240<&TVIRuTitulo::ValorDesconto2, &TVIRuTitulo::DataDesconto2>(18);
constexpr auto kDesconto3R = desconto240<&TVIRuTitulo::ValorDesconto3, &TVIRuTitulo::DataDesconto3>(42);

constexpr Field<S2> kSegmentoR[] = {
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.PercentualMulta <= Currency() ? u"0" : t.MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(c.titulo->PercentualMulta > Currency() ? c.titulo->DataMulta : QDate());
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(std::max(c.titulo->PercentualMulta, Currency())); }},
    Cnab::blanks<S2>(90, 110),
    Cnab::zeros<S2>(200, 16),
    Cnab::blanks<S2>(216, 1),
    Cnab::zeros<S2>(217, 12),
    Cnab::blanks<S2>(229, 2),
    Cnab::lit<S2>(231, 1, "0"),
    Cnab::blanks<S2>(232, 9),
};

}  // namespace
}  // namespace bancoitau

QString TVIRuBancoItau::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    TipoOcorrenciaRemessa = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    bancoitau::S2 ctx{this, &titulo, &cedente(), DefineEspecieDoc(titulo), DefineAceite(titulo),
                      DefineCodigoProtesto(titulo), {}, {}, {}, DefineTipoSacado(titulo),
                      DefineTipoSacadoAvalista(titulo)};
    DefineProtestoNegativacao(titulo);
    ctx.prazo = prazoProtesto(titulo);
    if (titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid())
        ctx.dataJuros = titulo.DataMoraJuros;
    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid())
        ctx.dataDesconto = titulo.DataDesconto;

    // Built whole before the counters move, so a refused title leaves them as they were.
    ctx.registro = QtdRegsLote + 1;
    QString texto = Cnab::fillLayers(ctx, 240, bancoitau::kInicioP, bancoitau::kSegmentoP);
    ctx.registro = QtdRegsLote + 2;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(ctx, 240, bancoitau::kInicioQ, bancoitau::kSegmentoQ);
    const bool comR = TipoOcorrenciaRemessa == QLatin1String("01")
        && (titulo.ValorDesconto2 > Currency() || titulo.ValorDesconto3 > Currency()
            || titulo.PercentualMulta > Currency());
    if (comR) {
        ctx.registro = QtdRegsLote + 3;
        texto += QStringLiteral("\r\n")
            + Cnab::fillLayers(ctx, 240, bancoitau::kInicioR, bancoitau::kDesconto2R, bancoitau::kDesconto3R,
                               bancoitau::kSegmentoR);
    }
    QtdRegsLote = ctx.registro;
    ++QtdRegsCobranca;
    VlrRegsCobranca += titulo.ValorDocumento();
    return texto;
}

QStringList TVIRuBancoItau::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancoitau::kHeader400);
    p += Cnab::layoutProblems("detalhe 400 tipo 1", 400, bancoitau::kDetalhe400);
    p += Cnab::layoutProblems("multa 400 tipo 2", 400, bancoitau::kMulta400);
    p += Cnab::layoutProblems("PIX 400 tipo 3", 400, bancoitau::kPix400);
    p += Cnab::layoutProblems("avalista 400 tipo 5", 400, bancoitau::kAvalista400, bancoitau::kDesconto2,
                              bancoitau::kDesconto3);
    p += Cnab::layoutProblems("detalhe 400 tipo 61", 400, bancoitau::kDetalhe400Tipo61);
    p += Cnab::layoutProblems("mensagens 400 tipo 62", 400, bancoitau::kMensagem400);
    p += Cnab::layoutProblems("segmento P", 240, bancoitau::kInicioP, bancoitau::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancoitau::kInicioQ, bancoitau::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancoitau::kInicioR, bancoitau::kDesconto2R, bancoitau::kDesconto3R,
                              bancoitau::kSegmentoR);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

namespace bancoitau {
namespace {

QString especieDoCodigo(const LineReader& l)
{
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {0, "99"}, {1, "DM"}, {2, "NP"}, {3, "NS"}, {4, "ME"}, {5, "RC"}, {6, "CT"}, {7, "CS"},
        {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"},
    };
    const std::optional<qint64> codigo = LerInteiro(l.raw(174, 2).trimmed());
    if (!codigo)
        return QStringLiteral("99");
    return Cnab::lookup(kEspecies, int(*codigo)).value_or(QStringLiteral("DV"));
}

}  // namespace
}  // namespace bancoitau

void TVIRuBancoItau::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno400(header);
    header.requireLength(400);
    const QString agencia = header.trimmed(27, 4);
    const QString conta = header.trimmed(33, 5);
    const QString digitoConta = header.text(38, 1);
    const QString nome = header.trimmed(47, 30);
    const QDate dataArquivo = header.date(95, 6);
    const int numeroArquivo = int(header.numberOr(109, 5, 0));
    const QDate dataCredito = header.date(114, 6);

    // The inscription comes from the first detail; a file with no detail has none to check.
    qint64 tipoInscricao = 2;
    QString cnpjcpf;
    if (retorno.size() > 2 && retorno.at(1).startsWith(QLatin1Char('1'))) {
        const LineReader primeiro(retorno.at(1), 2);
        primeiro.requireLength(400);
        tipoInscricao = primeiro.numberOr(2, 2, 0);
        cnpjcpf = tipoInscricao == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
    }
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);

    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    b.DataCreditoLanc = dataCredito;
    c.setTipoInscricao(tipoInscricao == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    c.Nome = nome;
    if (!cnpjcpf.isEmpty()) {
        try {
            c.setCNPJCPF(cnpjcpf);
        } catch (const EVIRuBoleto&) {
            // a number the beneficiary refuses keeps the previous one
        }
    }
    c.setAgencia(agencia);
    c.setConta(conta);
    c.ContaDigito = digitoConta;
    c.AgenciaDigito = QStringLiteral("0");
}

void TVIRuBancoItau::conferirBancoRetorno400(const LineReader& header)
{
    conferirBancoRetorno(header.numberOr(77, 3, -1));
}

bool TVIRuBancoItau::AbreTituloRetorno400(const LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1');
}

void TVIRuBancoItau::LerComplementoRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(1) == QLatin1Char('3'))
        t.QrCode().emv = l.trimmed(2, 390);
}

void TVIRuBancoItau::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(DefineNossoNumeroRetorno(l));
    t.setCarteira(l.text(83, 3));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.numberOr(109, 2, 0)));
    t.DataOcorrencia = l.date(111, 6);
    if (t.DataOcorrencia.isValid())
        t.DataBaixa = t.DataOcorrencia;
    t.NumeroDocumento = l.text(117, 10);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.Liquidacao.Banco = int(l.numberOr(166, 3, -1));
    t.Liquidacao.Agencia = l.text(169, 4);
    t.Liquidacao.Origem.clear();
    t.EspecieDoc = bancoitau::especieDoCodigo(l);
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    if (const QDate d = l.date(296, 6); d.isValid())
        t.DataCredito = d;
    t.Sacado.NomeSacado = l.text(325, 30);
    t.CodigoLiquidacao = l.text(393, 2);
    t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(t.CodigoLiquidacao);
    DefineRejeicaoComplementoRetorno(l, t);
}

void TVIRuBancoItau::DefineRejeicaoComplementoRetorno(const LineReader& l, TVIRuTitulo& t)
{
    auto acrescentar = [&](const QString& codigo, int valor) {
        t.MotivoRejeicaoComando.append(codigo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, valor));
    };
    if (bancoitau::c240(layout())) {
        for (int p = 214; p < 224; p += 2) {
            if (const int v = int(l.number(p, 2)); v != 0)
                acrescentar(l.text(p, 2), v);
        }
        return;
    }
    const T tipo = t.OcorrenciaOriginal.Tipo;
    if (tipo == T::toRetornoAlegacaoDoSacado || tipo == T::toRetornoInstrucaoCancelada
        || tipo == T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
        if (const int v = int(l.number(302, 4)); v != 0)
            acrescentar(l.text(302, 4), v);
        return;
    }
    for (int p = 378; p < 386; p += 2) {
        if (const int v = int(l.number(p, 2)); v != 0)
            acrescentar(l.text(p, 2), v);
    }
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancoitau {
namespace {

using Tipo = Cnab::Code<int, T>;
using Texto = Cnab::Code<int, const char16_t*>;

// Return occurrences: a list per layout, looked at first, then the list both layouts share.
constexpr Tipo kOcorrencias400[] = {
    {7, T::toRetornoLiquidadoParcialmente},
    {59, T::toRetornoBaixaCreditoCCAtravesSispag},
    {64, T::toRetornoEntradaConfirmadaRateioCredito},
    {65, T::toRetornoChequePendenteCompensacao},
    {69, T::toRetornoChequeDevolvido},
    {71, T::toRetornoEntradaRegistradaAguardandoAvaliacao},
    {72, T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp},
    {73, T::toRetornoConfirmacaoEntradaCobrancaSimples},
    {76, T::toRetornoChequeCompensado},
};
constexpr Texto kOcorrencias400Textos[] = {
    {7, u"07-Liquidação Parcial – Cobrança Inteligente"},
    {59, u"59-Baixa Por Crédito em C/C Através do Sispag"},
    {64, u"64-Entrada Confirmada com Rateio de Crédito"},
    {65, u"65-Pagamento com Cheque – Aguardando Compensação"},
    {69, u"69-Cheque Devolvido"},
    {71, u"71-Entrada Registrada Aguardando Avaliação"},
    {72, u"72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {76, u"76-Cheque Compensado"},
};
constexpr Tipo kOcorrencias400SoLeitura[] = {
    {74, T::toRetornoConfRecPedidoNegativacao},
    {75, T::toRetornoConfEntradaNegativacao},
};
constexpr Tipo kOcorrencias240[] = {
    {94, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
};
constexpr Texto kOcorrencias240Textos[] = {
    {94, u"94-Confirma Recebimento de Instrução de não Negativar"},
};
constexpr Tipo kOcorrenciasComuns[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoAlteracaoDadosNovaEntrada},
    {5, T::toRetornoAlteracaoDadosBaixa},
    {6, T::toRetornoLiquidado},
    {8, T::toRetornoLiquidadoEmCartorio},
    {9, T::toRetornoBaixaSimples},
    {10, T::toRetornoBaixaPorTerSidoLiquidado},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada},
    {16, T::toRetornoInstrucaoRejeitada},
    {17, T::toRetornoAlteracaoDadosRejeitados},
    {18, T::toRetornoCobrancaContratual},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, T::toRetornoAlegacaoDoSacado},
    {26, T::toRetornoTarifaAvisoCobranca},
    {27, T::toRetornoTarifaExtratoPosicao},
    {28, T::toRetornoTarifaDeRelacaoDasLiquidacoes},
    {29, T::toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {30, T::toRetornoDebitoTarifas},
    {32, T::toRetornoBaixaPorProtesto},
    {33, T::toRetornoCustasProtesto},
    {34, T::toRetornoCustasSustacao},
    {35, T::toRetornoCustasCartorioDistribuidor},
    {36, T::toRetornoCustasEdital},
    {37, T::toRetornoTarifaEmissaoBoletoEnvioDuplicata},
    {38, T::toRetornoTarifaInstrucao},
    {39, T::toRetornoTarifaOcorrencias},
    {40, T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {41, T::toRetornoDebitoMensalTarifasExtradoPosicao},
    {42, T::toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {43, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {44, T::toRetornoDebitoMensalTarifasOutrasOcorrencias},
    {45, T::toRetornoDebitoMensalTarifasProtestos},
    {46, T::toRetornoDebitoMensalTarifasSustacaoProtestos},
    {47, T::toRetornoBaixaTransferenciaParaDesconto},
    {48, T::toRetornoCustasSustacaoJudicial},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, T::toRetornoTarifaMensalBaixasCarteira},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, T::toRetornoTarifaMensalLiquidacoesCarteira},
    {55, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {56, T::toRetornoCustasIrregularidade},
    {57, T::toRetornoInstrucaoCancelada},
    {60, T::toRetornoEntradaRejeitadaCarne},
    {61, T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {62, T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos},
    {63, T::toRetornoTituloSustadoJudicialmente},
    {74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {77, T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {78, T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa},
    {79, T::toRetornoNegativacaoExpressaInformacional},
    {80, T::toRetornoConfEntradaNegativacaoExpressaTarifa},
    {82, T::toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {83, T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {85, T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {86, T::toRetornoTarifaEmailCobrancaAtivaEletronica},
    {87, T::toRetornoTarifaSMSCobrancaAtivaEletronica},
    {88, T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {89, T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica},
    {90, T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {91, T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {92, T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {93, T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
};
constexpr Texto kOcorrenciasComunsTextos[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, u"05-Alteração de Dados - Baixa"},
    {6, u"06-Liquidação Normal"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Simples"},
    {10, u"10-Baixa por ter sido Liquidado"},
    {11, u"11-Em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixas Rejeitadas"},
    {16, u"16-Instruções Rejeitadas"},
    {17, u"17-Alteração/Exclusão de Dados Rejeitados"},
    {18, u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, u"19-Confirma Recebimento de Instrução de Protesto"},
    {20, u"20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, u"21-Confirma Recebimento de Instrução de não Protestar"},
    {23, u"23-Título Enviado A Cartório/Tarifa"},
    {24, u"24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, u"25-Alegações do Pagador"},
    {26, u"26-Tarifa de Aviso de Cobrança"},
    {27, u"27-Tarifa de Extrato Posição"},
    {28, u"28-Tarifa de Relação das Liquidações"},
    {29, u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, u"30-Débito Mensal de Tarifas"},
    {32, u"32-Baixa por ter sido Protestado"},
    {33, u"33-Custas de Protesto"},
    {34, u"34-Custas de Sustação"},
    {35, u"35-Custas de Cartório Distribuidor"},
    {36, u"36-Custas de Edital"},
    {37, u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, u"38-Tarifa de Instrução"},
    {39, u"39-Tarifa de Ocorrências"},
    {40, u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, u"41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, u"42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, u"44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, u"45-Débito Mensal de Tarifas - Protesto"},
    {46, u"46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, u"47-Baixa com Transferência para Desconto"},
    {48, u"48-Custas de Sustação Judicial"},
    {51, u"51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, u"52-Tarifa Mensal Baixas na Carteira"},
    {53, u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, u"54-Tarifa Mensal de Liquidações na Carteira"},
    {55, u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, u"56-Custas de Irregularidade"},
    {57, u"57-Instrução Cancelada"},
    {60, u"60-Entrada Rejeitada Carnê"},
    {61, u"61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, u"62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, u"63-Título Sustado Judicialmente"},
    {74, u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, u"75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {77, u"77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, u"78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, u"79-Negativação Expressa Informacional"},
    {80, u"80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, u"82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, u"83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, u"85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, u"86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, u"88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, u"89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, u"91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, u"93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
};

// Remittance commands; a member not listed is a new entry, "01".
using Comando = Cnab::Code<T, const char*>;

constexpr Comando kComandosComuns[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaSustarProtesto, "18"},
};
constexpr Comando kComandos240[] = {
    {T::toRemessaCancelarInstrucaoProtesto, "10"},
};
constexpr Comando kComandos400[] = {
    {T::toRemessaProtestar, "09"}, {T::toRemessaAlterarSeuNumero, "08"}, {T::toRemessaAlterarUsoEmpresa, "07"},
    {T::toRemessaNaoProtestar, "10"}, {T::toRemessaProtestoFinsFalimentares, "11"},
    {T::toRemessaOutrasAlteracoes, "31"}, {T::toRemessaBaixaporPagtoDiretoCedente, "34"},
    {T::toRemessaCancelarInstrucao, "35"}, {T::toRemessaAlterarVencSustarProtesto, "37"},
    {T::toRemessaCedenteDiscordaSacado, "38"}, {T::toRemessaCedenteSolicitaDispensaJuros, "47"},
    {T::toRemessaHibrido, "71"},
};

// Command codes read back (both layouts); not the inverse of the tables above.
constexpr Tipo kComandosLidos[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarUsoEmpresa}, {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar}, {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares}, {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista}, {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente}, {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto}, {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros}, {49, T::toRemessaAlterarOutrosDados},
    {71, T::toRemessaHibrido},
};

constexpr Cnab::Code<const char*, const char16_t*> kCanaisLiquidacao[] = {
    {"AA", u"CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", u"PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", u"ACERTO ONLINE"},
    {"BC", u"BANCOS CORRESPONDENTES"},
    {"BF", u"ITAÚ BANKFONE"},
    {"BL", u"ITAÚ BANKLINE"},
    {"B0", u"OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", u"OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", u"OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", u"OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", u"OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", u"OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", u"OUTROS BANCOS – TELEFONE"},
    {"B7", u"OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", u"AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", u"CORRESPONDENTE ITAÚ"},
    {"CK", u"SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", u"AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", u"AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", u"PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", u"TERMINAL DE CAIXA"},
    {"Q0", u"AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", u"DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", u"PAGAMENTO VIA SELTEC"},
};

}  // namespace
}  // namespace bancoitau

TVIRuTipoOcorrencia TVIRuBancoItau::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<T> doLayout = bancoitau::c240(layout()) ? Cnab::lookup(bancoitau::kOcorrencias240, codigo)
        : Cnab::lookup(bancoitau::kOcorrencias400, codigo).has_value()
        ? Cnab::lookup(bancoitau::kOcorrencias400, codigo)
        : Cnab::lookup(bancoitau::kOcorrencias400SoLeitura, codigo);
    if (doLayout)
        return *doLayout;
    return Cnab::lookup(bancoitau::kOcorrenciasComuns, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoItau::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    if (tipo == T::toRetornoOutrasOcorrencias)
        return {};
    const std::optional<int> doLayout = bancoitau::c240(layout())
        ? Cnab::reverseLookup(bancoitau::kOcorrencias240, tipo)
        : Cnab::reverseLookup(bancoitau::kOcorrencias400, tipo);
    if (doLayout)
        return ZeroFill(*doLayout, 2);
    if (const std::optional<int> comum = Cnab::reverseLookup(bancoitau::kOcorrenciasComuns, tipo))
        return ZeroFill(*comum, 2);
    return {};
}

QString TVIRuBancoItau::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    const std::optional<QString> doLayout = bancoitau::c240(layout())
        ? Cnab::lookup(bancoitau::kOcorrencias240Textos, codigo)
        : Cnab::lookup(bancoitau::kOcorrencias400Textos, codigo);
    if (doLayout)
        return *doLayout;
    return Cnab::lookup(bancoitau::kOcorrenciasComunsTextos, codigo).value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoItau::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancoitau::kComandosLidos, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoItau::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    if (const std::optional<QString> comum = Cnab::lookup(bancoitau::kComandosComuns, tipo))
        return *comum;
    const std::optional<QString> doLayout = bancoitau::c240(layout()) ? Cnab::lookup(bancoitau::kComandos240, tipo)
                                                                      : Cnab::lookup(bancoitau::kComandos400, tipo);
    return doLayout.value_or(QStringLiteral("01"));
}

QString TVIRuBancoItau::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    for (const LayoutItau::Motivo& row : LayoutItau::motivos(tipo)) {
        if (row.key == motivo)
            return QString::fromUtf16(row.value);
    }
    return PadLeft(PrimeirosCaracteres(QString::number(motivo), 2), 2, QLatin1Char('0'))
        + QStringLiteral(" - Outros Motivos");
}

QString TVIRuBancoItau::CodigoLiquidacao_Descricao(const QString& codigo)
{
    const QString chave = codigo.trimmed().toUpper();
    for (const auto& row : bancoitau::kCanaisLiquidacao) {
        if (chave == QLatin1String(row.key))
            return QString::fromUtf16(row.value);
    }
    return {};
}

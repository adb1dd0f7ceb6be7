#include "finance/boleto/virubancobrasil.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>

#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoBrasil::TVIRuBancoBrasil(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 1;
    fpDigito = 9;
    fpNome = QStringLiteral("Banco do Brasil");
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

bool TVIRuBancoBrasil::api() const
{
    return fpVIRuBanco->TipoCobranca() == TVIRuTipoCobranca::cobBancoDoBrasilAPI;
}

bool TVIRuBancoBrasil::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    // The API charge identifies the account without its check digits.
    const bool digito = campo == TVIRuCampoObrigatorio::AgenciaDV || campo == TVIRuCampoObrigatorio::ContaDV;
    return !(digito && api());
}

int TVIRuBancoBrasil::CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                                   const QString&)
{
    const QString& convenio = cedente().Convenio;
    if (convenio.isEmpty())
        throw EVIRuBoleto(fpNome + QStringLiteral(" requer que o Convênio do Cedente seja informado."));
    if (carteira.isEmpty())
        throw EVIRuBoleto(fpNome + QStringLiteral(" requer que a carteira seja informada antes do Nosso Número."));
    const QStringView c = QStringView(carteira).trimmed();
    const qsizetype k = QStringView(convenio).trimmed().size();
    const qsizetype n = QStringView(nossoNumero).trimmed().size();
    if (n >= 11 && ((k == 6 && (c == u"16" || c == u"18")) || (k == 7 && (c == u"17" || c == u"18"))))
        return 17;
    if (k <= 4)
        return 7;
    if (k == 5)
        return 5;
    if (k == 6)
        return c == u"12" || c == u"15" || c == u"17" || c == u"18" ? 5 : 11;
    return 10;
}

QString TVIRuBancoBrasil::MontarNossoNumeroConvenio(const TVIRuTitulo& titulo)
{
    const QString& conv = cedente().Convenio;
    const qsizetype k = conv.size();
    const QString n = titulo.NossoNumero();
    const QString& carteira = titulo.Carteira();
    Montador texto;
    if (api()) {
        texto.add(u"000").padLeft(conv, 7).padLeft(n, 10, QLatin1Char(' '));
    } else if ((carteira == u"16" || carteira == u"18") && k == 6
               && CalcularTamMaximoNossoNumero(carteira, n, {}) == 17) {
        texto.padLeft(n, 17);
    } else if (k <= 4) {
        texto.padLeft(conv, 4).padLeft(n, 7);
    } else if (k <= 6) {
        texto.padLeft(conv, 6).padLeft(n, 5);
    } else if (k == 7) {
        texto.add(conv).add(QStringView(n).right(std::min<qsizetype>(10, n.size())));
    } else {
        return n;
    }
    return texto.toString();
}

QString TVIRuBancoBrasil::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return digitoNossoNumero(MontarNossoNumeroConvenio(titulo));
}

QString TVIRuBancoBrasil::digitoNossoNumero(const QString& nossoNumeroConvenio)
{
    // Modulo 11 with weights 9 down to 2 from the right; the digit is the remainder, 10 is "X".
    fpModulo.CalculoPadrao();
    fpModulo.MultiplicadorInicial = 9;
    fpModulo.MultiplicadorFinal = 2;
    fpModulo.Documento = nossoNumeroConvenio;
    fpModulo.Calcular();
    return fpModulo.ModuloFinal == 10 ? QStringLiteral("X") : QString(QChar(char16_t('0' + fpModulo.ModuloFinal)));
}

QString TVIRuBancoBrasil::MontarCodigoBarras(const TVIRuTitulo& titulo)
{
    // The API form carries the convênio in 7 digits and the number in the 10 after it; any
    // other convênio would make a barcode of the wrong length with blanks in it.
    if (api() && cedente().Convenio.trimmed().size() != 7) {
        throw EVIRuBoleto(QStringLiteral("%1: a cobrança por API exige convênio de 7 dígitos para montar o código "
                                         "de barras; o convênio informado (%2) tem %3")
                              .arg(fpNome, cedente().Convenio.trimmed())
                              .arg(cedente().Convenio.trimmed().size()));
    }
    QString nn = MontarNossoNumeroConvenio(titulo);
    if (api())
        nn = nn.mid(3);
    const QString& conv = cedente().Convenio;
    const qsizetype k = conv.size();
    const QString& carteira = titulo.Carteira();
    const int t = CalcularTamMaximoNossoNumero(carteira, titulo.NossoNumero(), {});
    const qint64 centavos = EmCentavos(titulo.ValorDocumento());
    if (centavos < 0 || centavos > 9999999999LL)
        throw EVIRuBoleto(QStringLiteral("Valor do documento não cabe no código de barras: %1")
                              .arg(FormataValorBR(titulo.ValorDocumento())));
    Montador codigo;
    codigo.add(u"0019").add(CalcularFatorVencimento(titulo.Vencimento())).number(centavos, 10);
    if ((carteira == u"18" || carteira == u"16") && k == 6 && t == 17) {
        codigo.add(conv).add(nn).add(u"21");
    } else {
        if (k == 7)
            codigo.add(u"000000");
        codigo.add(nn);
        if (k < 7) {
            const TVIRuCedente& c = cedente();
            Montador agencia;
            agencia.digitsOf(c.Agencia());
            Montador conta;
            conta.digitsOf(c.Conta());
            codigo.padLeft(agencia.view(), 4).number(LerInteiro(conta.view()).value_or(0), 8);
        }
        codigo.add(carteira);
    }
    if (codigo.view().size() != 43 || !SoDigitos(codigo.view())) {
        throw EVIRuBoleto(QStringLiteral("%1: o nosso número %2 não cabe no código de barras da carteira %3 "
                                         "com o convênio %4")
                              .arg(fpNome, titulo.NossoNumero(), carteira, conv));
    }
    const QString dv = CalcularDigitoCodigoBarras(codigo.toString());
    codigo.insert(4, dv.isEmpty() ? QLatin1Char('1') : dv.front());
    return codigo.toString();
}

QString TVIRuBancoBrasil::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const QString nn = MontarNossoNumeroConvenio(titulo);
    const qsizetype k = cedente().Convenio.size();
    if (k == 7 || api())
        return nn;
    if (k == 6 && CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), {}) == 17)
        return nn;
    return nn + QLatin1Char('-') + digitoNossoNumero(nn);
}

QString TVIRuBancoBrasil::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    const QString conta = QString::number(c.Conta().trimmed().toLongLong());
    if (api())
        return c.Agencia() + QLatin1Char('/') + conta;
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + conta + QLatin1Char('-') + c.ContaDigito;
}

QString TVIRuBancoBrasil::MontarCampoCarteira(const TVIRuTitulo& titulo)
{
    const QString& modalidade = cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + QLatin1Char('/') + modalidade;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancobrasil {
namespace {

QString z2(const QString& v)
{
    return PadLeft(v, 2, QLatin1Char('0'));
}

int carteiraNumero(const TVIRuTitulo& t)
{
    return int(LerInteiro(t.Carteira()).value_or(0));
}

QDate maisTarde(const QDate& a, const QDate& b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return std::max(a, b);
}

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString convenio;   // trimmed
    QString nomeBanco;
    int numeroRemessa;
    QDate hoje;
};

bool convenioLongo(const QString& convenioAparado)
{
    return convenioAparado.size() >= 7;
}

constexpr Field<Header400Ctx> kHeader400[] = {
    Cnab::lit<Header400Ctx>(1, 11, "01REMESSA01"),
    Cnab::lit<Header400Ctx>(12, 15, "COBRANCA"),
    {27, 4, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Agencia(), 4)); }},
    {31, 1, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {32, 8, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Conta(), 8)); }},
    {40, 1, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    {41, 6, Pic::Z, [](const Header400Ctx& c, FieldSink& s) {
         s.text(convenioLongo(c.convenio) ? QStringLiteral("000000") : c.convenio);
     }},
    {47, 30, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<Header400Ctx>(77, 3, "001"),
    {80, 15, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.text(c.nomeBanco); }},
    {95, 6, Pic::A, [](const Header400Ctx& c, FieldSink& s) { s.date(c.hoje); }},
    {101, 7, Pic::N, [](const Header400Ctx& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {108, 287, Pic::A, [](const Header400Ctx& c, FieldSink& s) {
         if (convenioLongo(c.convenio))
             s.text(QString(22, QLatin1Char(' ')) + PadLeft(c.convenio, 7, QLatin1Char('0')));
     }},
    Cnab::lit<Header400Ctx>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString convenio;        // trimmed
    QString nossoNumero;
    QString digito;
    QString comando;
    QString tipoCobranca;
    QString instrucoes;      // four characters
    QString diasProtesto;    // positions 392-393
    QString dataDesconto;    // six characters
    QString avalista;        // positions 352-391
    int sequencia;
};

using D4 = Detalhe400Ctx;

void inscricaoCedente(const D4& c, FieldSink& s)
{
    s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02");
}
void cnpjCedente(const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void agencia(const D4& c, FieldSink& s) { s.text(c.cedente->Agencia()); }
void digitoAgencia(const D4& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }
void conta8(const D4& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Conta(), 8)); }
void digitoConta(const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }
void seuNumero(const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }
void nossoNumero(const D4& c, FieldSink& s) { s.text(c.nossoNumero); }
void marcaAvalista(const D4& c, FieldSink& s)
{
    s.text(c.titulo->Sacado.SacadoAvalista.CNPJCPF.isEmpty() ? u" " : u"A");
}
void modalidade(const D4& c, FieldSink& s) { s.text(c.cedente->Modalidade.trimmed()); }

constexpr Field<D4> kDetalhe400Tipo1[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, inscricaoCedente},
    {4, 14, Pic::Z, cnpjCedente},
    {18, 4, Pic::Z, agencia},
    {22, 1, Pic::A, digitoAgencia},
    {23, 8, Pic::A, conta8},
    {31, 1, Pic::A, digitoConta},
    {32, 6, Pic::B, [](const D4& c, FieldSink& s) {
         s.text(c.convenio.size() == 4 ? PadLeft(c.convenio, 6, QLatin1Char('0')) : c.convenio);
     }},
    {38, 25, Pic::A, seuNumero},
    {63, 11, Pic::B, nossoNumero},
    {74, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::lit<D4>(75, 4, "0000"),
    Cnab::blanks<D4>(79, 3),
    {82, 1, Pic::A, marcaAvalista},
    Cnab::blanks<D4>(83, 3),
    {86, 3, Pic::Z, modalidade},
    Cnab::zeros<D4>(89, 13),
};

constexpr Field<D4> kDetalhe400Tipo7[] = {
    Cnab::lit<D4>(1, 1, "7"),
    {2, 2, Pic::A, inscricaoCedente},
    {4, 14, Pic::Z, cnpjCedente},
    {18, 4, Pic::Z, agencia},
    {22, 1, Pic::A, digitoAgencia},
    {23, 8, Pic::A, conta8},
    {31, 1, Pic::A, digitoConta},
    {32, 7, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.convenio); }},
    {39, 25, Pic::A, seuNumero},
    {64, 17, Pic::Z, nossoNumero},
    Cnab::lit<D4>(81, 4, "0000"),
    Cnab::blanks<D4>(85, 3),
    {88, 1, Pic::A, marcaAvalista},
    Cnab::blanks<D4>(89, 3),
    {92, 3, Pic::Z, modalidade},
    Cnab::zeros<D4>(95, 7),
};

QString especie400(const QString& especie)
{
    static constexpr std::pair<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
    };
    for (const auto& [sigla, codigo] : kEspecies) {
        if (especie == QLatin1String(sigla))
            return QLatin1String(codigo);
    }
    return {};
}

QString inscricaoPessoa(TVIRuPessoa p)
{
    switch (p) {
    case TVIRuPessoa::pFisica: return QStringLiteral("01");
    case TVIRuPessoa::pJuridica: return QStringLiteral("02");
    default: return QStringLiteral("00");
    }
}

Montador enderecoSacado(const TVIRuSacado& s)
{
    Montador m;
    m.add(QStringView(s.Logradouro).trimmed()).add(u", ").add(QStringView(s.Numero).trimmed()).add(u", ")
        .add(QStringView(s.Complemento).trimmed());
    return m;
}

constexpr Field<D4> kDetalhe400Comum[] = {
    {102, 5, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.tipoCobranca); }},
    {107, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 3, "001"),
    Cnab::lit<D4>(143, 4, "0000"),
    Cnab::blanks<D4>(147, 1),
    {148, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(especie400(c.titulo->EspecieDoc)); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N");
     }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.instrucoes); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.dataDesconto); }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(inscricaoPessoa(c.titulo->Sacado.Pessoa)); }},
    {221, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 37, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<D4>(272, 3),
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(enderecoSacado(c.titulo->Sacado).view()); }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    {327, 8, Pic::B, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.avalista); }},
    {392, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::blanks<D4>(394, 1),
    {395, 6, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.sequencia); }},
};

struct Multa400Ctx {
    const TVIRuTitulo* titulo;
    QString diasBaixa;
    int sequencia;
};

constexpr Field<Multa400Ctx> kMulta400[] = {
    Cnab::lit<Multa400Ctx>(1, 3, "599"),
    {4, 1, Pic::A, [](const Multa400Ctx& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.PercentualMulta <= Currency() ? u"9" : t.MultaValorFixo ? u"1" : u"2");
     }},
    {5, 6, Pic::A, [](const Multa400Ctx& c, FieldSink& s) {
         s.date(c.titulo->PercentualMulta > Currency() ? c.titulo->DataMulta : QDate());
     }},
    {11, 12, Pic::N, [](const Multa400Ctx& c, FieldSink& s) {
         s.cents(std::max(c.titulo->PercentualMulta, Currency()));
     }},
    {23, 3, Pic::A, [](const Multa400Ctx& c, FieldSink& s) { s.text(c.diasBaixa); }},
    Cnab::blanks<Multa400Ctx>(26, 369),
    {395, 6, Pic::N, [](const Multa400Ctx& c, FieldSink& s) { s.number(c.sequencia); }},
};

// Command codes of Banco do Brasil's remittances.
using ComandoTipo = Cnab::Code<T, const char*>;

constexpr ComandoTipo kComandos400[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"}, {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaAlterarControleParticipante, "07"}, {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaProtestar, "09"}, {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "10"}, {T::toRemessaDispensarJuros, "11"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12"}, {T::toRemessaConcederDesconto, "31"},
    {T::toRemessaCancelarDesconto, "32"}, {T::toRemessaDispensarMulta, "36"},
    {T::toRemessaDispensarPrazoLimiteRecebimento, "38"}, {T::toRemessaAlterarPrazoLimiteRecebimento, "39"},
    {T::toRemessaAlterarModalidade, "40"},
};

constexpr ComandoTipo kComandos240[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"}, {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"}, {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaProtestar, "09"}, {T::toRemessaCancelarInstrucaoProtesto, "10"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12"}, {T::toRemessaDispensarJuros, "31"},
};

template <size_t N>
QString comandoDe(const ComandoTipo (&tabela)[N], T tipo)
{
    return Cnab::lookup(tabela, tipo).value_or(QStringLiteral("01"));
}

bool ehPrazoProtesto(const QString& instrucao)
{
    static constexpr int kPrazos[] = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    const int v = int(LerInteiro(instrucao).value_or(0));
    return std::find(std::begin(kPrazos), std::end(kPrazos), v) != std::end(kPrazos);
}

// The instruction field (positions 157-160) and the protest days text D of a 400 detail; the
// instructions are normalised in the title as the bank expects them.
void instrucoes400(TVIRuTitulo& t, const QString& comando, QString& campo, QString& d)
{
    auto normaliza = [](QString v) {
        if (v == QLatin1String("00"))
            v.clear();
        return v.trimmed();
    };
    QString i1 = normaliza(t.Instrucao1);
    QString i2 = normaliza(t.Instrucao2);
    t.Instrucao1 = i1;
    t.Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw EVIRuBoleto(QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));

    const QString seis = QStringLiteral("06");
    if (i1 == QLatin1String("88") || i2 == QLatin1String("88")) {
        if (i1 == seis)
            i1 = QStringLiteral("00");
        if (i2 == seis)
            i2 = QStringLiteral("00");
        t.Instrucao1 = i1;
        t.Instrucao2 = i2;
        d = QString::number(t.DiasDeProtesto());
        campo = z2(i1) + z2(i2);
        return;
    }

    campo = z2(i1) + z2(i2);
    const QDate& venc = t.Vencimento();
    if (t.DataProtesto().isValid() && t.DataProtesto() > venc) {
        d = QStringLiteral("  ");
        const qint64 dias = venc.isValid() ? venc.daysTo(t.DataProtesto()) : 0;
        const bool corridos = t.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diCorridos;
        const qint64 contados = corridos ? dias : DiasUteisEntre(venc, t.DataProtesto());
        if (contados >= 3 && contados <= 5) {
            const QString p = ZeroFill(contados, 2);
            if (i1.isEmpty() || i1 == p)
                campo = p + (i2 == p ? QStringLiteral("00") : z2(i2));
            else if (i2.isEmpty() || i2 == p)
                campo = z2(i1) + p;
        } else {
            if (i1.isEmpty() || i1 == seis)
                campo = seis + (i2 == seis ? QStringLiteral("00") : z2(i2));
            else if (i2.isEmpty() || i2 == seis)
                campo = z2(i1) + seis;
            d = QString::number(dias);
        }
        const bool i1Livre = i1.isEmpty() || i1 == seis;
        const bool i2Livre = i2.isEmpty() || i2 == seis;
        if (corridos && dias >= 6 && (i1Livre || i2Livre)) {
            if (i1Livre)
                campo = seis + z2(i2);
            if (i2Livre && i1 != seis)
                campo = z2(i1) + seis;
            d = QString::number(dias);
        }
    } else {
        d = comando == QLatin1String("02") ? QString() : QStringLiteral("  ");
    }

    if (ehPrazoProtesto(i1) || ehPrazoProtesto(i2)) {
        if (i1 == seis)
            i1 = QStringLiteral("00");
        if (i2 == seis)
            i2 = QStringLiteral("00");
        t.Instrucao1 = i1;
        t.Instrucao2 = i2;
        d = QStringLiteral("  ");
        campo = z2(i1) + z2(i2);
    }
}

}  // namespace
}  // namespace bancobrasil

void TVIRuBancoBrasil::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    QString nome = fpNome;
    UpperAscii(nome);
    const bancobrasil::Header400Ctx ctx{&cedente(), cedente().Convenio.trimmed(), nome, numeroRemessa,
                                        QDate::currentDate()};
    QString linha = Cnab::fill<bancobrasil::Header400Ctx>(bancobrasil::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoBrasil::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& c = cedente();
    bancobrasil::D4 ctx{&titulo, &c, c.Convenio.trimmed(), {}, {}, {}, {}, {}, {}, {}, {}, int(remessa.size()) + 1};

    const int carteira = bancobrasil::carteiraNumero(titulo);
    const bool bancoNumera = carteira == 11 || carteira == 31 || carteira == 51
        || ((carteira == 12 || carteira == 15 || carteira == 17) && c.ResponEmissao != TVIRuResponEmissao::tbCliEmite);
    if (bancoNumera) {
        ctx.nossoNumero = QString(20, QLatin1Char('0'));
        ctx.digito = QStringLiteral(" ");
    } else {
        ctx.nossoNumero = MontarNossoNumeroConvenio(titulo);
        ctx.digito = digitoNossoNumero(ctx.nossoNumero);
    }
    ctx.comando = bancobrasil::comandoDe(bancobrasil::kComandos400, titulo.OcorrenciaOriginal.Tipo);

    const std::optional<qint64> carteiraLida = LerInteiro(titulo.Carteira());
    if (!carteiraLida)
        throw EVIRuBoleto(QStringLiteral("'%1' não é uma carteira numérica válida").arg(titulo.Carteira()));
    ctx.tipoCobranca = QString(5, QLatin1Char(' '));
    if (*carteiraLida == 11 || *carteiraLida == 17) {
        switch (c.CaracTitulo) {
        case TVIRuCaracTitulo::tcVinculada: ctx.tipoCobranca = QStringLiteral("02VIN"); break;
        case TVIRuCaracTitulo::tcDescontada: ctx.tipoCobranca = QStringLiteral("04DSC"); break;
        case TVIRuCaracTitulo::tcVendor: ctx.tipoCobranca = QStringLiteral("08VDR"); break;
        default: break;
        }
    }

    bancobrasil::instrucoes400(titulo, ctx.comando, ctx.instrucoes, ctx.diasProtesto);
    ctx.diasProtesto =
        titulo.DiasDeNegativacao() > 0 ? ZeroFill(titulo.DiasDeNegativacao(), 2) : bancobrasil::z2(ctx.diasProtesto);

    ctx.dataDesconto = QStringLiteral("000000");
    if (titulo.ValorDesconto > Currency()) {
        ctx.dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto > QDate(2000, 1, 1)
            ? FormataData(titulo.DataDesconto, u"ddmmyy") : QStringLiteral("777777");
    }

    QString diasBaixa = QStringLiteral("   ");
    if (ctx.comando == QLatin1String("01") || ctx.comando == QLatin1String("39")) {
        const QDate limite = bancobrasil::maisTarde(titulo.DataBaixa, titulo.DataLimitePagto);
        if (limite.isValid() && titulo.Vencimento().isValid() && limite > titulo.Vencimento())
            diasBaixa = ZeroFill(titulo.Vencimento().daysTo(limite), 3);
    }
    if (ctx.comando == QLatin1String("39")) {
        titulo.Instrucao1 = QStringLiteral("00");
        titulo.Instrucao2 = QStringLiteral("00");
        ctx.instrucoes = QStringLiteral("0000");
        ctx.dataDesconto = diasBaixa + QStringLiteral("000");
    }

    const TVIRuSacadoAvalista& av = titulo.Sacado.SacadoAvalista;
    if (!av.CNPJCPF.isEmpty()) {
        ctx.avalista = av.Pessoa == TVIRuPessoa::pJuridica
            ? PrimeirosCaracteres(av.NomeAvalista, 21) + QStringLiteral(" CNPJ") + av.CNPJCPF
            : PrimeirosCaracteres(av.NomeAvalista, 25) + QStringLiteral(" CPF") + av.CNPJCPF;
    }
    if (!titulo.Mensagem.isEmpty())
        ctx.avalista = titulo.Mensagem.first();

    QString linha = Cnab::linhaEmBranco(400);
    if (bancobrasil::convenioLongo(ctx.convenio))
        Cnab::fillInto<bancobrasil::D4>(linha, bancobrasil::kDetalhe400Tipo7, ctx);
    else
        Cnab::fillInto<bancobrasil::D4>(linha, bancobrasil::kDetalhe400Tipo1, ctx);
    Cnab::fillInto<bancobrasil::D4>(linha, bancobrasil::kDetalhe400Comum, ctx);
    UpperAscii(linha);
    remessa.append(linha);

    if (ctx.comando == QLatin1String("01")) {
        const bancobrasil::Multa400Ctx multa{&titulo, diasBaixa, int(remessa.size()) + 1};
        QString registro = Cnab::fill<bancobrasil::Multa400Ctx>(bancobrasil::kMulta400, multa, 400);
        UpperAscii(registro);
        remessa.append(registro);
        if (titulo.Instrucao1 == QLatin1String("88") || titulo.Instrucao2 == QLatin1String("88")) {
            QString negativacao =
                QStringLiteral("508") + bancobrasil::z2(titulo.OrgaoNegativador) + QString(395, QLatin1Char(' '));
            UpperAscii(negativacao);
            remessa.append(negativacao);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancobrasil {
namespace {

struct Header240Ctx {
    const TVIRuBoleto* boleto;
    const TVIRuCedente* cedente;
    QString nomeBanco;       // upper case
    QString nomeArquivo;     // beneficiary name of the file header
    QString carteira;
    int versaoArquivo;
    int versaoLote;
    int numeroRemessa;
    QDateTime agora;
};

using H2 = Header240Ctx;

void inscricao240(const H2& c, FieldSink& s)
{
    s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"2" : u"1");
}
void cnpj240(const H2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void convenio9(const H2& c, FieldSink& s) { s.text(c.cedente->Convenio); }
void carteira240(const H2& c, FieldSink& s) { s.text(c.carteira); }
void variacao(const H2& c, FieldSink& s) { s.text(c.cedente->Modalidade.trimmed()); }
void agencia240(const H2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void digitoAgencia240(const H2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }
void conta240(const H2& c, FieldSink& s) { s.digits(c.cedente->Conta()); }
void digitoConta240(const H2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }
void hoje240(const H2& c, FieldSink& s) { s.date(c.agora.date()); }
void remessa240(const H2& c, FieldSink& s) { s.number(c.numeroRemessa); }

constexpr Field<H2> kHeaderArquivo240[] = {
    Cnab::lit<H2>(1, 3, "001"),
    Cnab::lit<H2>(4, 4, "0000"),
    Cnab::lit<H2>(8, 1, "0"),
    Cnab::blanks<H2>(9, 9),
    {18, 1, Pic::A, inscricao240},
    {19, 14, Pic::Z, cnpj240},
    {33, 9, Pic::Z, convenio9},
    Cnab::lit<H2>(42, 4, "0014"),
    {46, 2, Pic::A, carteira240},
    {48, 3, Pic::Z, variacao},
    Cnab::blanks<H2>(51, 2),
    {53, 5, Pic::Z, agencia240},
    {58, 1, Pic::F, digitoAgencia240},
    {59, 12, Pic::Z, conta240},
    {71, 1, Pic::F, digitoConta240},
    Cnab::blanks<H2>(72, 1),
    {73, 30, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.nomeArquivo); }},
    {103, 30, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.nomeBanco); }},
    Cnab::blanks<H2>(133, 10),
    Cnab::lit<H2>(143, 1, "1"),
    {144, 8, Pic::A, hoje240},
    {152, 6, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::Z, remessa240},
    {164, 3, Pic::N, [](const H2& c, FieldSink& s) { s.number(c.versaoArquivo); }},
    Cnab::lit<H2>(167, 5, "00000"),
    Cnab::blanks<H2>(172, 20),
    Cnab::zeros<H2>(192, 20),
    Cnab::blanks<H2>(212, 11),
    {223, 3, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.versaoArquivo == 30 ? u"CSP" : u""); }},
    {226, 3, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.versaoArquivo == 30 ? u"000" : u""); }},
    Cnab::blanks<H2>(229, 2),
    Cnab::blanks<H2>(231, 10),
};

constexpr Field<H2> kHeaderLote240[] = {
    Cnab::lit<H2>(1, 3, "001"),
    Cnab::lit<H2>(4, 4, "0001"),
    Cnab::lit<H2>(8, 1, "1"),
    Cnab::lit<H2>(9, 1, "R"),
    Cnab::lit<H2>(10, 2, "01"),
    Cnab::blanks<H2>(12, 2),
    {14, 3, Pic::N, [](const H2& c, FieldSink& s) { s.number(c.versaoLote); }},
    Cnab::blanks<H2>(17, 1),
    {18, 1, Pic::A, inscricao240},
    {19, 15, Pic::Z, cnpj240},
    {34, 9, Pic::Z, convenio9},
    Cnab::lit<H2>(43, 4, "0014"),
    {47, 2, Pic::A, carteira240},
    {49, 3, Pic::Z, variacao},
    {52, 2, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.boleto->Homologacao ? u"TS" : u""); }},
    {54, 5, Pic::Z, agencia240},
    {59, 1, Pic::F, digitoAgencia240},
    {60, 12, Pic::Z, conta240},
    {72, 1, Pic::F, digitoConta240},
    Cnab::blanks<H2>(73, 1),
    {74, 30, Pic::A, [](const H2& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<H2>(104, 40),
    Cnab::blanks<H2>(144, 40),
    {184, 8, Pic::Z, remessa240},
    {192, 8, Pic::A, hoje240},
    Cnab::lit<H2>(200, 8, "00000000"),
    Cnab::blanks<H2>(208, 33),
};

int versaoArquivo(int versao)
{
    static constexpr int kAceitas[] = {30, 40, 80, 82, 83, 84, 87};
    return std::find(std::begin(kAceitas), std::end(kAceitas), versao) != std::end(kAceitas) ? versao : 30;
}

int versaoLote(int versaoArquivo)
{
    switch (versaoArquivo) {
    case 40: return 30;
    case 80: return 40;
    case 82: return 41;
    case 83: return 42;
    case 84: return 43;
    case 87: return 45;
    default: return 20;
    }
}

// Segments P, Q, R and S of one title.
struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento;
    QString nossoNumero;      // number and check digit, 20 characters at most
    QString codigoCarteira;
    QString emissao;
    QString tipoDocumento;
    QString codigoDesconto;
    QString codigoProtesto;
    QString diasProtesto;
    QString diasBaixa;
    int sequencia;            // of the segment being written
};

using S2 = Segmento240Ctx;

void comecoSegmento(const S2& c, FieldSink& s) { s.number(c.sequencia); }
void movimento(const S2& c, FieldSink& s) { s.text(c.movimento); }

template <char Letra>
constexpr std::array<Field<S2>, 6> inicioSegmento()
{
    return {Cnab::lit<S2>(1, 3, "001"), Cnab::lit<S2>(4, 4, "0001"), Cnab::lit<S2>(8, 1, "3"),
            Field<S2>{9, 5, Pic::N, comecoSegmento},
            Field<S2>{14, 1, Pic::A, [](const S2&, FieldSink& s) { const char l[2] = {Letra, 0}; s.latin1(l); }},
            Cnab::blanks<S2>(15, 1)};
}

constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();
constexpr auto kInicioS = inicioSegmento<'S'>();
constexpr Field<S2> kMovimento[] = {{16, 2, Pic::A, movimento}};

void dataOuZeros(FieldSink& s, bool condicao, const QDate& data)
{
    if (condicao)
        s.date(data);
    else
        s.zeros();
}

void centavosSePositivo(FieldSink& s, Currency v)
{
    if (v > Currency())
        s.cents(v);
    else
        s.zeros();
}

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Agencia()); }},
    {23, 1, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 12, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {36, 1, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<S2>(37, 1),
    {38, 20, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoCarteira); }},
    Cnab::lit<S2>(59, 1, "1"),
    {60, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoDocumento); }},
    {61, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.emissao); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 5, "00000"),
    Cnab::blanks<S2>(106, 1),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->EspecieDoc); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N");
     }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::B, [](const S2& c, FieldSink& s) { s.text(c.titulo->CodigoMora().trimmed()); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         dataOuZeros(s, t.ValorMoraJuros > Currency() && t.DataMoraJuros.isValid(), t.DataMoraJuros);
     }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { centavosSePositivo(s, c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         dataOuZeros(s, t.ValorDesconto > Currency() && t.DataDesconto.isValid(), t.DataDesconto);
     }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { centavosSePositivo(s, c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoProtesto); }},
    {222, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::lit<S2>(224, 1, "0"),
    {225, 3, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.diasBaixa); }},
    Cnab::lit<S2>(228, 2, "09"),
    Cnab::zeros<S2>(230, 10),
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1");
     }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(Montador().add(p.Logradouro).add(u' ').add(p.Numero).add(u' ').add(p.Complemento).view());
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuSacadoAvalista& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.Pessoa == TVIRuPessoa::pJuridica ? u"2" : a.CNPJCPF.isEmpty() ? u"0" : u"1");
     }},
    {155, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S2>(210, 3, "000"),
    Cnab::blanks<S2>(213, 20),
    Cnab::blanks<S2>(233, 8),
};

constexpr Field<S2> kSegmentoR[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {19, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         dataOuZeros(s, t.ValorDesconto2 > Currency() && t.DataDesconto2.isValid()
                            && (!t.DataDesconto.isValid() || t.DataDesconto2 > t.DataDesconto), t.DataDesconto2);
     }},
    {27, 15, Pic::N, [](const S2& c, FieldSink& s) { centavosSePositivo(s, c.titulo->ValorDesconto2); }},
    {42, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {43, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         dataOuZeros(s, t.ValorDesconto3 > Currency() && t.DataDesconto3.isValid()
                            && (!t.DataDesconto2.isValid() || t.DataDesconto3 > t.DataDesconto2), t.DataDesconto3);
     }},
    {51, 15, Pic::N, [](const S2& c, FieldSink& s) { centavosSePositivo(s, c.titulo->ValorDesconto3); }},
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(t.PercentualMulta <= Currency() ? u"0" : t.MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         dataOuZeros(s, c.titulo->PercentualMulta > Currency(), c.titulo->DataMulta);
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { centavosSePositivo(s, c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 10),
    {100, 40, Pic::A, [](const S2& c, FieldSink& s) {
         if (!c.titulo->Mensagem.isEmpty())
             s.text(c.titulo->Mensagem.first());
     }},
    Cnab::blanks<S2>(140, 60),
    Cnab::lit<S2>(200, 8, "00000000"),
    Cnab::zeros<S2>(208, 24),
    Cnab::blanks<S2>(232, 9),
};

constexpr Field<S2> kSegmentoS[] = {
    Cnab::lit<S2>(18, 1, "8"),
    Cnab::lit<S2>(19, 2, "00"),
    {21, 140, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    Cnab::lit<S2>(161, 2, "00"),
    Cnab::blanks<S2>(163, 78),
};

// Writes one segment into `texto` from `offset` on (the text is already blank there).
void segmento(QString& texto, int offset, const S2& ctx, std::span<const Field<S2>> inicio,
              std::span<const Field<S2>> corpo)
{
    Cnab::fillInto(texto, inicio, ctx, offset);
    Cnab::fillInto<S2>(texto, kMovimento, ctx, offset);
    Cnab::fillInto(texto, corpo, ctx, offset);
}

QString especie240(const QString& especie)
{
    static constexpr std::pair<const char*, const char*> kEspecies[] = {
        {"CH", "01"}, {"DM", "02"}, {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},
        {"LC", "07"}, {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
        {"NPR", "13"}, {"TM", "14"}, {"TS", "15"}, {"NS", "16"}, {"RC", "17"}, {"FAT", "18"},
        {"ND", "19"}, {"AP", "20"}, {"ME", "21"}, {"PC", "22"},
    };
    for (const auto& [sigla, codigo] : kEspecies) {
        if (especie == QLatin1String(sigla))
            return QLatin1String(codigo);
    }
    return especie;
}

}  // namespace
}  // namespace bancobrasil

QString TVIRuBancoBrasil::GerarRegistroHeader240(int numeroRemessa)
{
    const TVIRuBoleto& b = boleto();
    const TVIRuCedente& c = cedente();
    bancobrasil::H2 ctx{&b, &c, fpNome, PadRight(c.Nome, 30), {}, bancobrasil::versaoArquivo(fpLayoutVersaoArquivo), 0,
                        numeroRemessa, QDateTime::currentDateTime()};
    UpperAscii(ctx.nomeBanco);
    UpperAscii(ctx.nomeArquivo);
    ctx.nomeArquivo = RemoveAcentos(ctx.nomeArquivo);
    ctx.versaoLote = bancobrasil::versaoLote(ctx.versaoArquivo);
    if (!b.ListadeBoletos().empty())
        ctx.carteira = b.ListadeBoletos().front()->Carteira();
    m_registrosLote = 0;
    return Cnab::fill<bancobrasil::H2>(bancobrasil::kHeaderArquivo240, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancobrasil::H2>(bancobrasil::kHeaderLote240, ctx, 240);
}

QString TVIRuBancoBrasil::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    bancobrasil::S2 ctx{&titulo, &c, bancobrasil::comandoDe(bancobrasil::kComandos240, titulo.OcorrenciaOriginal.Tipo),
                        {}, {}, {}, DefineTipoDocumento(), {}, {}, {}, {}, 0};

    // Nosso número and its digit; the bank numbers titles of its own carteiras.
    const int carteira = bancobrasil::carteiraNumero(titulo);
    bool ok = false;
    const int numero = titulo.NossoNumero().toInt(&ok);
    if ((carteira == 11 || carteira == 31 || carteira == 51 || carteira == 12 || carteira == 15 || carteira == 17)
        && c.ResponEmissao != TVIRuResponEmissao::tbCliEmite && (!ok || numero == 0)) {
        ctx.nossoNumero = QString(20, QLatin1Char('0'));
    } else {
        ctx.nossoNumero = MontarNossoNumeroConvenio(titulo);
        const qsizetype k = c.Convenio.size();
        if (!(k == 7 || (k == 6 && CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), {}) == 17)))
            ctx.nossoNumero += digitoNossoNumero(ctx.nossoNumero);
    }

    const bool email = titulo.CarteiraEnvio == TVIRuCarteiraEnvio::tceBancoEmail;
    switch (c.ResponEmissao) {
    case TVIRuResponEmissao::tbBancoEmite: ctx.emissao = email ? QStringLiteral("13") : QStringLiteral("11"); break;
    case TVIRuResponEmissao::tbBancoReemite: ctx.emissao = email ? QStringLiteral("43") : QStringLiteral("41"); break;
    case TVIRuResponEmissao::tbBancoNaoReemite: ctx.emissao = QStringLiteral("52"); break;
    default: ctx.emissao = QStringLiteral("22"); break;
    }

    QString digito;
    switch (titulo.CaracTitulo) {
    case TVIRuCaracTitulo::tcVinculada: digito = QStringLiteral("2"); break;
    case TVIRuCaracTitulo::tcCaucionada: digito = QStringLiteral("3"); break;
    case TVIRuCaracTitulo::tcDescontada: digito = QStringLiteral("4"); break;
    case TVIRuCaracTitulo::tcVendor: digito = QStringLiteral("5"); break;
    case TVIRuCaracTitulo::tcDiretaEspecial: digito = QStringLiteral("7"); break;
    default: digito = QStringLiteral("1"); break;
    }
    if ((carteira == 11 || carteira == 12) && digito == QLatin1String("1"))
        ctx.codigoCarteira = QStringLiteral("1");
    else if (((carteira == 11 || carteira == 17) && (digito == QLatin1String("2") || digito == QLatin1String("3")))
             || carteira == 31)
        ctx.codigoCarteira = digito;
    else if (((carteira == 11 || carteira == 17) && digito == QLatin1String("4")) || carteira == 51)
        ctx.codigoCarteira = digito;
    else
        ctx.codigoCarteira = QStringLiteral("7");

    titulo.EspecieDoc = bancobrasil::especie240(titulo.EspecieDoc);
    if (titulo.CodigoMora().isEmpty())
        titulo.setCodigoMora(titulo.ValorMoraJuros > Currency() ? QStringLiteral("1") : QStringLiteral("3"));

    if (titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid())
        ctx.codigoDesconto = titulo.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada ? QStringLiteral("2")
                                                                                                      : QStringLiteral("1");
    else
        ctx.codigoDesconto = titulo.ValorDesconto > Currency() ? QStringLiteral("3") : QStringLiteral("0");

    int dias = 0;
    switch (titulo.CodigoNegativacao) {
    case TVIRuCodigoNegativacao::cnProtestarCorrido: ctx.codigoProtesto = QStringLiteral("1"); break;
    case TVIRuCodigoNegativacao::cnProtestarUteis: ctx.codigoProtesto = QStringLiteral("2"); break;
    case TVIRuCodigoNegativacao::cnNaoProtestar: ctx.codigoProtesto = QStringLiteral("3"); break;
    case TVIRuCodigoNegativacao::cnNegativar: ctx.codigoProtesto = QStringLiteral("8"); break;
    default:
        ctx.codigoProtesto = titulo.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diCorridos ? QStringLiteral("1")
                                                                                           : QStringLiteral("2");
        break;
    }
    if (ctx.codigoProtesto == QLatin1String("8"))
        dias = titulo.DiasDeNegativacao();
    else if (ctx.codigoProtesto != QLatin1String("3"))
        dias = titulo.DiasDeProtesto();
    if (ctx.codigoProtesto != QLatin1String("3") && dias > 0) {
        ctx.diasProtesto = ZeroFill(dias, 2);
    } else {
        ctx.codigoProtesto = QStringLiteral("3");
        ctx.diasProtesto = QStringLiteral("00");
    }

    ctx.diasBaixa = QStringLiteral("   ");
    if (ctx.movimento == QLatin1String("01") || ctx.movimento == QLatin1String("39")) {
        const QDate limite = bancobrasil::maisTarde(titulo.DataBaixa, titulo.DataLimitePagto);
        ctx.diasBaixa = limite.isValid() && titulo.Vencimento().isValid() && limite > titulo.Vencimento()
            ? ZeroFill(titulo.Vencimento().daysTo(limite), 3) : QStringLiteral("000");
    }

    // Records are numbered one after another in the lot, whatever segments each title has.
    const int q = email ? 4 : 3;
    const int indice = m_registrosLote;
    m_registrosLote += q;

    // The segments are written in place, one after the other, joined by CR LF.
    QString texto(q * 242 - 2, Qt::Uninitialized);
    std::fill_n(reinterpret_cast<char16_t*>(texto.data()), texto.size(), u' ');
    const std::pair<std::span<const Field<bancobrasil::S2>>, std::span<const Field<bancobrasil::S2>>> segmentos[] = {
        {bancobrasil::kInicioP, bancobrasil::kSegmentoP},
        {bancobrasil::kInicioQ, bancobrasil::kSegmentoQ},
        {bancobrasil::kInicioR, bancobrasil::kSegmentoR},
        {bancobrasil::kInicioS, bancobrasil::kSegmentoS}};
    for (int i = 0; i < q; ++i) {
        ctx.sequencia = indice + i + 1;
        bancobrasil::segmento(texto, i * 242, ctx, segmentos[i].first, segmentos[i].second);
        if (i + 1 < q) {
            texto[i * 242 + 240] = QLatin1Char('\r');
            texto[i * 242 + 241] = QLatin1Char('\n');
        }
    }
    if (email)
        ++fQtMsg;
    return texto;
}

QString TVIRuBancoBrasil::GerarRegistroTrailler240(const QStringList& remessa)
{
    // The base trailers with three segments a title plus the segments S, no totals, and the
    // file trailer's positions 30-35 blank.
    QtdRegsLote = 3 * int(remessa.size() - 1) + fQtMsg;
    QtdRegsCobranca = 0;
    VlrRegsCobranca = Currency();
    fQtMsg = 0;
    m_registrosLote = 0;
    QString texto = TVIRuBancoClass::GerarRegistroTrailler240(remessa);
    texto.replace(240 + 2 + 29, 6, QString(6, QLatin1Char(' ')));
    return texto;
}

QStringList TVIRuBancoBrasil::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancobrasil::kHeader400)
        + layoutProblems("detalhe 400 tipo 1", 400, bancobrasil::kDetalhe400Tipo1, bancobrasil::kDetalhe400Comum)
        + layoutProblems("detalhe 400 tipo 7", 400, bancobrasil::kDetalhe400Tipo7, bancobrasil::kDetalhe400Comum)
        + layoutProblems("multa 400", 400, bancobrasil::kMulta400)
        + layoutProblems("header de arquivo 240", 240, bancobrasil::kHeaderArquivo240)
        + layoutProblems("header de lote 240", 240, bancobrasil::kHeaderLote240)
        + layoutProblems("segmento P", 240, bancobrasil::kInicioP, bancobrasil::kMovimento, bancobrasil::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancobrasil::kInicioQ, bancobrasil::kMovimento, bancobrasil::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancobrasil::kInicioR, bancobrasil::kMovimento, bancobrasil::kSegmentoR)
        + layoutProblems("segmento S", 240, bancobrasil::kInicioS, bancobrasil::kMovimento, bancobrasil::kSegmentoS);
}

// ---------------------------------------------------------------------------------------------
// Returns

namespace bancobrasil {
namespace {

// The size of the nosso número while a return is read; restored when reading ends, also on error.
struct TamanhoDuranteLeitura {
    TVIRuBanco& banco;
    TamanhoDuranteLeitura(TVIRuBanco& b, int tamanho) : banco(b) { banco.setTamanhoMaximoNossoNum(tamanho); }
    ~TamanhoDuranteLeitura() { banco.setTamanhoMaximoNossoNum(10); }
};

}  // namespace
}  // namespace bancobrasil

void TVIRuBancoBrasil::LerRetorno400(const QStringList& retorno)
{
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    if (boleto().LeCedenteRetorno)
        c.Convenio = header.numberOr(41, 6, 0) != 0 ? header.trimmed(41, 6) : header.text(150, 7);
    m_convenio7 = c.Convenio.trimmed().size() >= 7;
    bancobrasil::TamanhoDuranteLeitura tamanho(*fpVIRuBanco, m_convenio7 ? 20 : 11);
    TVIRuBancoClass::LerRetorno400(retorno);
}

void TVIRuBancoBrasil::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));

    const QString nome = header.trimmed(47, 30);
    const QString agencia = header.trimmed(27, 4);
    const QString digitoAgencia = header.text(31, 1);
    const QString conta = header.trimmed(32, 8);
    const QString digitoConta = header.text(40, 1);
    const QString codigo = m_convenio7 ? header.text(150, 7) : header.text(41, 6);
    b.DataArquivo = header.date(95, 6);
    b.NumeroArquivo = int(header.numberOr(101, 7, 0));

    ValidarDadosRetorno(agencia, conta);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setAgencia(agencia);
    c.AgenciaDigito = digitoAgencia;
    c.setConta(conta);
    c.ContaDigito = digitoConta;
    c.CodigoCedente = codigo;
    c.Convenio = codigo;
}

bool TVIRuBancoBrasil::AbreTituloRetorno400(const LineReader& l)
{
    return l.at(1) == QLatin1Char('1') || (m_convenio7 && l.at(1) == QLatin1Char('7'));
}

void TVIRuBancoBrasil::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    const bool convenio7 = m_convenio7;
    t.SeuNumero = convenio7 ? l.text(39, 25) : l.text(38, 25);
    t.NumeroDocumento = l.text(117, 10);
    const int ocorrencia = int(l.numberOr(109, 2, 0));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    const bool rejeicao = convenio7 ? (ocorrencia >= 2 && ocorrencia <= 10) || ocorrencia == 85 || ocorrencia == 86
                                    : (ocorrencia >= 2 && ocorrencia <= 10) || ocorrencia >= 85;
    if (rejeicao) {
        const QString motivo = l.text(convenio7 ? 87 : 81, 2);
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(LerInteiro(motivo).value_or(0))));
    }
    lerDatasValores400(l, t);
    t.setCarteira(l.text(107, 2));
    if (convenio7) {
        if (l.at(1) == QLatin1Char('7')) {
            switch (l.at(81).unicode()) {
            case '2': t.CaracTitulo = TVIRuCaracTitulo::tcVinculada; break;
            case '4': t.CaracTitulo = TVIRuCaracTitulo::tcDescontada; break;
            case '7': t.CaracTitulo = TVIRuCaracTitulo::tcDiretaEspecial; break;
            case '8': t.CaracTitulo = TVIRuCaracTitulo::tcVendor; break;
            default: t.CaracTitulo = TVIRuCaracTitulo::tcSimples; break;
            }
        }
        t.setNossoNumero(l.text(71, 10));
    } else {
        const bool onze = CalcularTamMaximoNossoNumero(t.Carteira(), {}, {}) == 11;
        t.setNossoNumero(onze ? l.text(63, 11) : l.text(69, 5));
    }
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.DataCredito = l.date(176, 6);
    static constexpr int kLiquidacoes[] = {5, 6, 7, 8, 15, 46};
    if (std::find(std::begin(kLiquidacoes), std::end(kLiquidacoes), ocorrencia) != std::end(kLiquidacoes)) {
        t.CodigoLiquidacao = convenio7 ? l.text(109, 2) : QString::number(ocorrencia);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
}

QString TVIRuBancoBrasil::extrairNossoNumero240(const QString& convenio, const LineReader& l) const
{
    const qsizetype k = convenio.size();
    if (k == 6 && l.trimmed(38, 20).size() == 17)
        return l.text(38, 17);
    if (k <= 4)
        return l.text(42, 7);
    if (k <= 6)
        return l.text(44, 5);
    if (k == 7)
        return l.text(45, 10);
    return l.text(38, 20);
}

void TVIRuBancoBrasil::LerRetorno240(const QStringList& retorno)
{
    bancobrasil::TamanhoDuranteLeitura tamanho(*fpVIRuBanco, 20);
    TVIRuBancoClass::LerRetorno240(retorno);
}

void TVIRuBancoBrasil::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString nome = header.trimmed(73, 30);
    const bool cpf = header.at(18) == QLatin1Char('1');
    const QString cnpjcpf = SomenteNumeros(cpf ? header.raw(22, 11) : header.raw(19, 14));
    const QString convenio = RetiraZerosEsquerda(header.raw(33, 9)).trimmed();

    ValidarDadosRetorno({}, {}, cnpjcpf);
    if (!boleto().LeCedenteRetorno)
        return;
    c.setTipoInscricao(cpf ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    c.Nome = nome;
    c.setCNPJCPF(cnpjcpf);
    c.Convenio = convenio;
    c.setAgencia(header.trimmed(53, 5));
    c.AgenciaDigito = header.trimmed(58, 1);
    c.setConta(header.trimmed(59, 12));
    c.ContaDigito = header.trimmed(71, 1);
}

void TVIRuBancoBrasil::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    t.setCarteira(l.text(58, 1));
    t.setVencimento(l.date(74, 8));
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(extrairNossoNumero240(cedente().Convenio, l));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.numberOr(16, 2, 0)));
    DefineRejeicaoComplementoRetorno(l, t);
}

void TVIRuBancoBrasil::DefineRejeicaoComplementoRetorno(const LineReader& l, TVIRuTitulo& t)
{
    // The bank's letter motives "A1" to "A9" are its motives 101 to 109.
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty())
            continue;
        int numero = int(LerInteiro(motivo).value_or(0));
        if (motivo.size() == 2 && motivo[0] == QLatin1Char('A') && motivo[1] >= QLatin1Char('1')
            && motivo[1] <= QLatin1Char('9'))
            numero = 100 + (motivo[1].unicode() - '0');
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
    }
}

void TVIRuBancoBrasil::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.CodigoLiquidacao = l.text(16, 2);
    t.ValorIOF = l.amount(63, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorPago = l.amount(78, 15);
    t.ValorRecebido = l.amount(93, 15);
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancobrasil {
namespace {

using CodigoTipo = Cnab::Code<int, T>;
using TipoCodigo = Cnab::Code<T, int>;
using Texto = Cnab::Code<int, const char16_t*>;

constexpr CodigoTipo kRetorno240[] = {
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {15, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoLiquidadoSemRegistro},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {50, T::toRetornoChequePendenteCompensacao},
    {85, T::toRetornoInclusaoNegativacao},
    {86, T::toRetornoExclusaoNegativacao},
};

constexpr CodigoTipo kRetorno400[] = {
    {3, T::toRetornoComandoRecusado},
    {5, T::toRetornoLiquidadoSemRegistro},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante},
    {10, T::toRetornoBaixaSolicitada},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {20, T::toRetornoDebitoEmConta},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoProtestoSustado},
    {25, T::toRetornoJurosDispensados},
    {28, T::toRetornoManutencaoTituloVencido},
    {31, T::toRetornoDescontoConcedido},
    {32, T::toRetornoDescontoCancelado},
    {33, T::toRetornoDescontoRetificado},
    {34, T::toRetornoAlterarDataDesconto},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, T::toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, T::toRetornoDispensarIndexador},
    {38, T::toRetornoDispensarPrazoLimiteRecebimento},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento},
    {41, T::toRetornoAcertoControleParticipante},
    {46, T::toRetornoChequePendenteCompensacao},
    {72, T::toRetornoTipoCobrancaAlterado},
    {85, T::toRetornoInclusaoNegativacao},
    {86, T::toRetornoExclusaoNegativacao},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto},
    {98, T::toRetornoDebitoCustasAntecipadas},
};

constexpr CodigoTipo kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEntradaEmCartorio},
    {44, T::toRetornoChequeDevolvido},
};

constexpr TipoCodigo kCodigo240[] = {
    {T::toRetornoAlteracaoDadosRejeitados, 30},
    {T::toRetornoAlteracaoUsoCedente, 27},
    {T::toRetornoBaixaAutomatica, 9},
    {T::toRetornoBaixadoFrancoPagamento, 15},
    {T::toRetornoBaixaPorProtesto, 25},
    {T::toRetornoChequePendenteCompensacao, 50},
    {T::toRetornoDebitoTarifas, 28},
    {T::toRetornoExclusaoNegativacao, 86},
    {T::toRetornoInclusaoNegativacao, 85},
    {T::toRetornoInstrucaoRejeitada, 26},
    {T::toRetornoLiquidadoSemRegistro, 17},
    {T::toRetornoOcorrenciasDoSacado, 29},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {T::toRetornoRegistroRecusado, 3},
    {T::toRetornoRetiradoDeCartorio, 24},
    {T::toRetornoTransferenciaCarteiraBaixa, 5},
    {T::toRetornoTransferenciaCarteiraEntrada, 4},
};

constexpr TipoCodigo kCodigo400[] = {
    {T::toRetornoAcertoControleParticipante, 41},
    {T::toRetornoAlterarDataDesconto, 34},
    {T::toRetornoAlterarPrazoLimiteRecebimento, 39},
    {T::toRetornoBaixaSolicitada, 10},
    {T::toRetornoComandoRecusado, 3},
    {T::toRetornoConfirmacaoAlteracaoJurosMora, 16},
    {T::toRetornoDebitoCustasAntecipadas, 98},
    {T::toRetornoDebitoEmConta, 20},
    {T::toRetornoDescontoCancelado, 32},
    {T::toRetornoDescontoConcedido, 31},
    {T::toRetornoDescontoRetificado, 33},
    {T::toRetornoDespesasProtesto, 96},
    {T::toRetornoDespesasSustacaoProtesto, 97},
    {T::toRetornoDispensarIndexador, 37},
    {T::toRetornoDispensarPrazoLimiteRecebimento, 38},
    {T::toRetornoEncaminhadoACartorio, 23},
    {T::toRetornoEnderecoSacadoAlterado, 22},
    {T::toRetornoExclusaoNegativacao, 86},
    {T::toRetornoInclusaoNegativacao, 85},
    {T::toRetornoJurosDispensados, 25},
    {T::toRetornoLiquidadoEmCartorio, 15},
    {T::toRetornoLiquidadoPorConta, 7},
    {T::toRetornoLiquidadoSaldoRestante, 8},
    {T::toRetornoLiquidadoSemRegistro, 5},
    {T::toRetornoManutencaoTituloVencido, 28},
    {T::toRetornoNomeSacadoAlterado, 21},
    {T::toRetornoProtestoSustado, 24},
    {T::toRetornoRecebimentoInstrucaoAlterarJuros, 35},
    {T::toRetornoRecebimentoInstrucaoDispensarJuros, 36},
    {T::toRetornoTipoCobrancaAlterado, 72},
    {T::toRetornoTituloPagoEmCheque, 46},
};

constexpr TipoCodigo kCodigoComum[] = {
    {T::toRetornoAbatimentoCancelado, 13},
    {T::toRetornoAbatimentoConcedido, 12},
    {T::toRetornoBaixaAutomatica, 9},
    {T::toRetornoChequeDevolvido, 44},
    {T::toRetornoEntradaEmCartorio, 23},
    {T::toRetornoLiquidado, 6},
    {T::toRetornoRecebimentoInstrucaoProtestar, 19},
    {T::toRetornoTituloEmSer, 11},
    {T::toRetornoVencimentoAlterado, 14},
};
constexpr Texto kLiquidacao240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Parcial"},
    {3, u"03-No proprio banco"},
    {4, u"04-Compensacao eletronica"},
    {5, u"05-Compensacao convencional"},
    {6, u"06-Por meio eletronico"},
    {7, u"07-Apos feriado local"},
    {8, u"08-Em cartorio"},
    {9, u"09-Comandada banco"},
    {10, u"10-Comandada cliente arquivo"},
    {11, u"11-Comandada cliente on-line"},
    {12, u"12-Decurso prazo - cliente"},
    {13, u"13-Decurso prazo - banco"},
    {30, u"30-Liquidação no Guichê de Caixa em cheque"},
    {99, u"99-Liquidado por agendamento"},
};

constexpr Texto kExclusaoNegativacao[] = {
    {1, u"01-Exclusão cancelada"},
    {2, u"02-Negativação excluída no agente negativador"},
    {3, u"03-Negativação excluída - devolução pelos correios"},
    {4, u"04-Negativação excluída - data de ocorrência decursada"},
    {5, u"05-Negativação excluída - determinação judicial"},
    {6, u"06-Negativação excluída - contestação do interessado"},
    {7, u"07-Negativação excluída - carta não retornou do correio"},
    {8, u"08-Exclusão negativação recusada - registro inexistente"},
    {15, u"09-Exclusão negativação recusada - motivos diversos"},
};

constexpr Texto kInclusaoNegativacao[] = {
    {1, u"01-Negativação aceita no BB"},
    {2, u"02-Negativação aceita no agente negativador"},
    {3, u"03-Inclusão cancelada"},
    {4, u"04-Negativação recusada - pagador menor de idade"},
    {5, u"05-Negativação recusada - espécie do boleto não permitida"},
    {6, u"06-Negativação recusada - beneficiário não é PJ"},
    {7, u"07-Negativação recusada - moeda do boleto não é Real"},
    {8, u"08-Negativação recusada - endereço do pagador inválido"},
    {9, u"09-Negativação recusada pelo agente negativado"},
    {10, u"10-Negativação recusada - situação do boleto não permite NGTV"},
    {11, u"11-Negativação recusada - cadastro do benef. desatualizado"},
    {12, u"12-Negativação recusada - boleto inexistente"},
    {13, u"13-Negativação recusada - pagador não identificado"},
    {14, u"14-Recusa de tarifação de negativação"},
    {15, u"15-Negativação recusada - motivos diversos"},
};

constexpr Texto kTarifas240[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Tarifa Sobre Rateio de Crédito"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

constexpr Texto kRejeicao240[] = {
    {1, u"01-Codigo do banco invalido"},
    {2, u"02-Codigo do registro detalhe invalido"},
    {3, u"03-Codigo do segmento invalido"},
    {4, u"04-Codigo do movimento nao permitido para carteira"},
    {5, u"05-Codigo de movimento invalido"},
    {6, u"06-Tipo/numero de inscricao do cedente Invalidos"},
    {7, u"07-Agencia/Conta/DV invalido"},
    {8, u"08-Nosso numero invalido"},
    {9, u"09-Nosso numero duplicado"},
    {10, u"10-Carteira invalida"},
    {11, u"11-Forma de cadastramento do titulo invalido"},
    {12, u"12-Tipo de documento invalido"},
    {13, u"13-Identificacao da emissao do bloqueto invalida"},
    {14, u"14-Identificacao da distribuicao do bloqueto invalida"},
    {15, u"15-Caracteristicas da cobranca incompativeis"},
    {16, u"16-Data de vencimento invalida"},
    {17, u"17-Data de vencimento anterior a data de emissao"},
    {18, u"18-Vencimento fora do prazo de operacao"},
    {19, u"19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, u"20-Valor do titulo invalido"},
    {21, u"21-Especie do titulo invalida"},
    {22, u"22-Especie nao permitida para a carteira"},
    {23, u"23-Aceite invalido"},
    {24, u"24-Data da emissao invalida"},
    {25, u"25-Data da emissao posterior a data"},
    {26, u"26-Codigo de juros de mora invalido"},
    {27, u"27-Valor/Taxa de juros de mora invalido"},
    {28, u"28-Codigo do desconto invalido"},
    {29, u"29-Valor do desconto maior ou igual ao valor do titulo "},
    {30, u"30-Desconto a conceder nao confere"},
    {31, u"31-Concessao de desconto - ja existe desconto anterior"},
    {32, u"32-Valor do IOF invalido"},
    {33, u"33-Valor do abatimento invalido"},
    {34, u"34-Valor do abatimento maior ou igual ao valor do titulo"},
    {35, u"35-Abatimento a conceder nao confere"},
    {36, u"36-Concessao de abatimento - ja existe abatimento anterior"},
    {37, u"37-Codigo para protesto invalido"},
    {38, u"38-Prazo para protesto invalido"},
    {39, u"39-Pedido de protesto nao permitido para o titulo"},
    {40, u"40-Titulo com ordem de protesto emitida"},
    {41, u"41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, u"42-Codigo para baixa/devolucao invalido"},
    {43, u"43-Prazo para baixa/devolucao invalido"},
    {44, u"44-Codigo da moeda invalido"},
    {45, u"45-Nome do sacado nao informado"},
    {46, u"46-Tipo/numero de inscricao do sacado invalidos"},
    {47, u"47-Endereco do sacado nao informado"},
    {48, u"48-CEP invalido"},
    {49, u"49-CEP sem praca de cobranca /nao localizado"},
    {50, u"50-CEP referente a um Banco Correspondente"},
    {51, u"51-CEP incompativel com a unidade da federacao"},
    {52, u"52-Unidade da federacao invalida"},
    {53, u"53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, u"54-Sacador/Avalista nao informado"},
    {55, u"55-Nosso numero no Banco Correspondente nao informado"},
    {56, u"56-Codigo do Banco Correspondente nao informado"},
    {57, u"57-Codigo da multa invalido"},
    {58, u"58-Data da multa invalida"},
    {59, u"59-Valor/Percentual da multa invalido"},
    {60, u"60-Movimento para titulo nao cadastrado"},
    {61, u"61-Alteracao da agencia cobradora/dv invalida"},
    {62, u"62-Tipo de impressao invalido"},
    {63, u"63-Entrada para titulo ja cadastrado"},
    {64, u"64-Numero da linha invalido"},
    {65, u"65-Codigo do banco para debito invalido"},
    {66, u"66-Agencia/conta/DV para debito invalido"},
    {67, u"67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, u"88-Arquivo em duplicidade"},
    {99, u"99-Contrato inexistente"},
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
};

constexpr Texto kBaixa240[] = {
    {0, u"00-Solicitada pelo cliente"},
    {14, u"14-Protestado"},
    {15, u"15-Título Excluído"},
    {18, u"18-Por alteração de carteira"},
    {19, u"19-Débito automático"},
    {31, u"31-Liquidado anteriormente"},
    {32, u"32-Habilitado em processo"},
    {33, u"33-Incobrável por nosso intermédio"},
    {34, u"34-Transferido para créditos em liquidação"},
    {46, u"46-Por alteração da variação"},
    {47, u"47-Por alteração da variação"},
    {51, u"51-Acerto"},
    {90, u"90-Baixa automática"},
};

constexpr Texto kEntrada240[] = {
    {0, u"00-Por meio magnético"},
    {11, u"11-Por via convencional"},
    {16, u"16-Por alteração do código do cedente"},
    {17, u"17-Por alteração da variação"},
    {18, u"18-Por alteração de carteira"},
};

constexpr Texto kLiquidacao400[] = {
    {1, u"01-Liquidação normal"},
    {2, u"02-Liquidação parcial"},
    {3, u"03-Liquidação por saldo"},
    {4, u"04-Liquidação com cheque a compensar"},
    {5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {7, u"07-Liquidação na apresentação"},
    {9, u"09-Liquidação em cartório"},
};

constexpr Texto kRejeicao400[] = {
    {1, u"01-Identificação inválida"},
    {2, u"02-Variação da carteira inválida"},
    {3, u"03-Valor dos juros por um dia inválido"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira"},
    {6, u"06-Espécie de valor variável inválido"},
    {7, u"07-Prefixo da agência usuária inválido"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {10, u"10-Fora do prazo"},
    {11, u"11-Inexistência de margem para desconto"},
    {12, u"12-O Banco não tem agência na praça do sacado"},
    {13, u"13-Razões cadastrais"},
    {14, u"14-Sacado interligado com o sacador"},
    {15, u"15-Título sacado contra orgão do Poder Público"},
    {16, u"16-Título preenchido de forma irregular"},
    {17, u"17-Título rasurado"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {19, u"19-Código do cedente inválido"},
    {20, u"20-Nome/endereco do cliente não informado /ECT/"},
    {21, u"21-Carteira inválida"},
    {22, u"22-Quantidade de valor variável inválida"},
    {23, u"23-Faixa nosso número excedida"},
    {24, u"24-Valor do abatimento inválido"},
    {25, u"25-Novo número do título dado pelo cedente inválido"},
    {26, u"26-Valor do IOF de seguro inválido"},
    {27, u"27-Nome do sacado/cedente inválido ou não informado"},
    {28, u"28-Data do novo vencimento inválida"},
    {29, u"29-Endereco não informado"},
    {30, u"30-Registro de título já liquidado"},
    {31, u"31-Numero do bordero inválido"},
    {32, u"32-Nome da pessoa autorizada inválido"},
    {33, u"33-Nosso número já existente"},
    {34, u"34-Numero da prestação do contrato inválido"},
    {35, u"35-Percentual de desconto inválido"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior a data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {40, u"40-Tipo de moeda inválido"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP do sacado inválido /ECT/"},
    {43, u"43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {44, u"44-Dados para debito ao sacado inválidos"},
    {45, u"45-Carteira"},
    {46, u"46-Convenio encerrado"},
    {47, u"47-Título tem valor diverso do informado"},
    {48, u"48-Motivo de baixa inválido para a carteira"},
    {49, u"49-Abatimento a cancelar não consta do título"},
    {50, u"50-Comando incompativel com a carteira"},
    {51, u"51-Codigo do convenente inválido"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {53, u"53-Título já se encontra situação pretendida"},
    {54, u"54-Título fora do prazo admitido para a conta 1"},
    {55, u"55-Novo vencimento fora dos limites da carteira"},
    {56, u"56-Título não pertence ao convenente"},
    {57, u"57-Variação incompativel com a carteira"},
    {58, u"58-Impossivel a transferencia para a carteira indicada"},
    {59, u"59-Título vencido em transferencia para a carteira 51"},
    {60, u"60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {61, u"61-Título já foi fichado para protesto"},
    {62, u"62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {63, u"63-DV do nosso número inválido"},
    {64, u"64-Título não passivel de debito/baixa - situação anormal"},
    {65, u"65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {66, u"66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, u"67-Título/carne rejeitado"},
    {68, u"68-Código/Data/Percentual de multa inválido"},
    {69, u"69-Valor/Percentual de Juros Inválido"},
    {70, u"70-Título já se encontra isento de juros"},
    {71, u"71-Código de Juros Inválido"},
    {72, u"72-Prefixo da Ag. cobradora inválido"},
    {73, u"73–Numero do controle do participante inválido"},
    {74, u"74–Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {75, u"75–Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"},
    {76, u"76–Titulo excluído automaticamente por decurso deprazo CIOPE (Desconto/Vendor)"},
    {77, u"77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {83, u"83-Carteira/variação não localizada no cedente"},
    {84, u"84-Título não localizado na existencia"},
    {99, u"99-Outros motivos"},
};

constexpr Texto kDescricao240[] = {
    {2, u"02 – Entrada confirmada"},
    {3, u"03 – Entrada Rejeitada"},
    {4, u"04 – Transferência de Carteira/Entrada"},
    {5, u"05 – Transferência de Carteira/Baixa"},
    {6, u"06 – Liquidação"},
    {9, u"09 – Baixa"},
    {11, u"11 – Títulos em Carteira (em ser)"},
    {12, u"12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15 – Franco de Pagamento"},
    {17, u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19 – Confirmação Recebimento Instrução de Protesto"},
    {20, u"20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23 – Remessa a Cartório"},
    {24, u"24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25 – Protestado e Baixado"},
    {26, u"26 – Instrução Rejeitada"},
    {27, u"27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28 – Débito de Tarifas/Custas"},
    {29, u"29 – Ocorrências do Sacado"},
    {30, u"30 – Alteração de Dados Rejeitada"},
    {44, u"44 – Título pago com cheque devolvido"},
    {50, u"50 – Título pago com cheque pendente de compensação"},
    {85, u"85 – Inclusão de Negativação"},
    {86, u"86 – Exclusão de Negativação"},
};

constexpr Texto kDescricao400[] = {
    {2, u"02-Confirmação de Entrada de Título"},
    {3, u"03-Comando recusado"},
    {5, u"05-Liquidado sem registro"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação por Conta"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada"},
    {11, u"11-Titulos em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do Titulo"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Confirmação de alteração de juros de mora"},
    {17, u"17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {20, u"20-Débito em Conta"},
    {21, u"21-Alteração do Nome do Sacado"},
    {22, u"22-Alteração do Endereço do Sacado"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Dispensar Juros"},
    {26, u"26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {28, u"28-Manutenção de titulo vencido"},
    {31, u"31-Conceder desconto"},
    {32, u"32-Não conceder desconto"},
    {33, u"33-Retificar desconto"},
    {34, u"34-Alterar data para desconto"},
    {35, u"35-Cobrar multa"},
    {36, u"36-Dispensar multa"},
    {37, u"37-Dispensar indexador"},
    {38, u"38-Dispensar prazo limite para recebimento"},
    {39, u"39-Alterar prazo limite para recebimento"},
    {41, u"41-Alteração do número do controle do participante (25 posições)"},
    {44, u"44-Título pago com cheque devolvido"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    {85, u"85 – Inclusão de Negativação"},
    {86, u"86 – Exclusão de Negativação"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

constexpr Texto kMotivosTituloCheque400[] = {
    {0, u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, u"52-Reembolso de título vendor ou descontado"},
};

bool umDe(T tipo, std::initializer_list<T> tipos)
{
    return std::find(tipos.begin(), tipos.end(), tipo) != tipos.end();
}

}  // namespace
}  // namespace bancobrasil

std::optional<QString> TVIRuBancoBrasil::Texto(Textos tabela, int codigo)
{
    switch (tabela) {
        case Textos::Tarifas240:
            return Cnab::lookup(bancobrasil::kTarifas240, codigo);
        case Textos::Liquidacao240:
            return Cnab::lookup(bancobrasil::kLiquidacao240, codigo);
        case Textos::Rejeicao240:
            return Cnab::lookup(bancobrasil::kRejeicao240, codigo);
        case Textos::Baixa240:
            return Cnab::lookup(bancobrasil::kBaixa240, codigo);
        case Textos::Entrada240:
            return Cnab::lookup(bancobrasil::kEntrada240, codigo);
        case Textos::Descricao240:
            return Cnab::lookup(bancobrasil::kDescricao240, codigo);
        case Textos::Liquidacao400:
            return Cnab::lookup(bancobrasil::kLiquidacao400, codigo);
        case Textos::Rejeicao400:
            return Cnab::lookup(bancobrasil::kRejeicao400, codigo);
        case Textos::TituloCheque400:
            return Cnab::lookup(bancobrasil::kMotivosTituloCheque400, codigo);
        case Textos::Descricao400:
            return Cnab::lookup(bancobrasil::kDescricao400, codigo);
    }
    return std::nullopt;
}

TVIRuTipoOcorrencia TVIRuBancoBrasil::CodOcorrenciaToTipo(int codigo)
{
    const auto porLayout = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobrasil::kRetorno240, codigo)
                                                                : Cnab::lookup(bancobrasil::kRetorno400, codigo);
    if (porLayout)
        return *porLayout;
    return Cnab::lookup(bancobrasil::kRetornoComum, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoBrasil::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    auto codigo = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobrasil::kCodigo240, tipo)
                                                       : Cnab::lookup(bancobrasil::kCodigo400, tipo);
    if (!codigo)
        codigo = Cnab::lookup(bancobrasil::kCodigoComum, tipo);
    return ZeroFill(codigo.value_or(2), 2);
}

QString TVIRuBancoBrasil::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = TipoOcorrenciaToCod(tipo).toInt();
    const auto texto = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancobrasil::kDescricao240, codigo)
                                                            : Cnab::lookup(bancobrasil::kDescricao400, codigo);
    return texto.value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoBrasil::CodOcorrenciaToTipoRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return T::toRemessaDispensarJuros;
    case 12: return T::toRemessaAlterarNomeEnderecoSacado;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 32: return T::toRemessaCancelarDesconto;
    case 40: return T::toRemessaAlterarModalidade;
    default: return T::toRemessaRegistrar;
    }
}

QString TVIRuBancoBrasil::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    const QString outros = ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos");
    if (layout() == TVIRuLayoutRemessa::c240) {
        std::optional<QString> texto = outros;
        if (bancobrasil::umDe(tipo,
                              {T::toRetornoBaixaAutomatica, T::toRetornoLiquidado, T::toRetornoLiquidadoSemRegistro}))
            texto = Cnab::lookup(bancobrasil::kLiquidacao240, motivo);
        else if (bancobrasil::umDe(tipo,
                                   {T::toRetornoConfirmacaoPedidoExclNegativacao, T::toRetornoExclusaoNegativacao}))
            texto = Cnab::lookup(bancobrasil::kExclusaoNegativacao, motivo);
        else if (bancobrasil::umDe(tipo,
                                   {T::toRetornoConfirmacaoRecebPedidoNegativacao, T::toRetornoInclusaoNegativacao}))
            texto = Cnab::lookup(bancobrasil::kInclusaoNegativacao, motivo);
        else if (tipo == T::toRetornoDebitoTarifas)
            texto = Cnab::lookup(bancobrasil::kTarifas240, motivo);
        else if (tipo == T::toRetornoRegistroRecusado)
            texto = Cnab::lookup(bancobrasil::kRejeicao240, motivo);
        std::optional<QString> passo2;
        if (bancobrasil::umDe(tipo,
                              {T::toRetornoBaixaAutomatica, T::toRetornoBaixaSolicitada, T::toRetornoDebitoEmConta}))
            passo2 = Cnab::lookup(bancobrasil::kBaixa240, motivo);
        else if (tipo == T::toRetornoRegistroConfirmado)
            passo2 = Cnab::lookup(bancobrasil::kEntrada240, motivo);
        return passo2.value_or(texto.value_or(QString()));
    }
    std::optional<QString> texto = outros;
    if (bancobrasil::umDe(
            tipo,
            {T::toRetornoChequePendenteCompensacao, T::toRetornoLiquidado, T::toRetornoLiquidadoEmCartorio,
             T::toRetornoLiquidadoPorConta, T::toRetornoLiquidadoSaldoRestante, T::toRetornoLiquidadoSemRegistro}))
        texto = Cnab::lookup(bancobrasil::kLiquidacao400, motivo);
    else if (tipo == T::toRetornoComandoRecusado)
        texto = Cnab::lookup(bancobrasil::kRejeicao400, motivo);
    else if (bancobrasil::umDe(tipo, {T::toRetornoConfirmacaoPedidoExclNegativacao, T::toRetornoExclusaoNegativacao}))
        texto = Cnab::lookup(bancobrasil::kExclusaoNegativacao, motivo);
    else if (bancobrasil::umDe(tipo, {T::toRetornoConfirmacaoRecebPedidoNegativacao, T::toRetornoInclusaoNegativacao}))
        texto = Cnab::lookup(bancobrasil::kInclusaoNegativacao, motivo);
    else if (bancobrasil::umDe(tipo, {T::toRetornoTipoCobrancaAlterado, T::toRetornoTituloPagoEmCheque}))
        texto = Cnab::lookup(bancobrasil::kMotivosTituloCheque400, motivo);
    return texto.value_or(QString());
}

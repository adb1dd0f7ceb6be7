#include "finance/boleto/virubancocredisis.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancoailos.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <array>

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoCredisis::TVIRuBancoCredisis(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 97;
    fpDigito = 3;
    fpNome = QStringLiteral("CrediSIS");
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

namespace bancocredisis {
namespace {

QString cabe(const QString& valor, int largura, const char* campo)
{
    return TVIRuBancoAilos::DigitosQueCabem(valor, largura, campo, QStringLiteral("CrediSIS"));
}

QString numeroExigido(const QString& valor, int largura, const char* campo)
{
    if (SomenteNumeros(valor).isEmpty())
        throw EVIRuBoleto(QStringLiteral("%1 não é um número: \"%2\"").arg(QString::fromUtf8(campo), valor));
    return cabe(valor, largura, campo);
}

QString umCaractere(const QString& valor, const char* campo)
{
    if (valor.size() > 1)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter 1 caractere para a CrediSIS: %2").arg(QString::fromUtf8(campo), valor));
    return valor;
}

// A text that must fit its field whole; a longer one would say something else.
QString inteiro(const QString& valor, int largura, const char* campo)
{
    if (valor.size() > largura) {
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 caracteres para a CrediSIS: %3")
                              .arg(QString::fromUtf8(campo)).arg(largura).arg(valor));
    }
    return valor;
}

// The last characters of a value stored zero-filled; only zeros may be left out.
QString finalDe(const QString& valor, int largura, const char* campo)
{
    const qsizetype sobra = valor.size() - largura;
    if (sobra > 0 && QStringView(valor).left(sobra).count(QLatin1Char('0')) != sobra)
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para a CrediSIS: %3").arg(QString::fromUtf8(campo)).arg(largura).arg(valor));
    return sobra > 0 ? valor.right(largura) : valor;
}

int carteiraNumerica(const TVIRuTitulo& titulo)
{
    const std::optional<qint64> n = LerInteiro(titulo.Carteira().trimmed());
    if (!n)
        throw EVIRuBoleto(QStringLiteral("Carteira inválida para a CrediSIS: %1").arg(titulo.Carteira()));
    return int(*n);
}

}  // namespace
}  // namespace bancocredisis

QString TVIRuBancoCredisis::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int resto = CalcDigito::SomaModulo11(SomenteNumeros(titulo.NossoNumero()), 2, 9);
    return resto == 0 ? QStringLiteral("1") : resto == 1 ? QStringLiteral("0") : QString::number(11 - resto);
}

QString TVIRuBancoCredisis::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString sequencia = bancocredisis::numeroExigido(titulo.NossoNumero(), 6, "Nosso número");
    return ZeroFill(fpNumero, 3) + CalcularDigitoVerificador(titulo) + bancocredisis::cabe(c.Agencia(), 4, "Agência")
        + bancocredisis::cabe(c.Convenio, 6, "Convênio") + sequencia;
}

QString TVIRuBancoCredisis::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    return QStringLiteral("00000") + MontarCampoNossoNumero(titulo);
}

QString TVIRuBancoCredisis::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/')
        + QString::number(LerInteiro(c.Conta()).value_or(0)) + QLatin1Char('-') + c.ContaDigito;
}

QString TVIRuBancoCredisis::MontarCampoCarteira(const TVIRuTitulo& titulo)
{
    const QString& modalidade = cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + QLatin1Char('/') + modalidade;
}

QString TVIRuBancoCredisis::MontarNossoNumeroConvenio(const TVIRuTitulo& titulo)
{
    const QString& convenio = cedente().Convenio;
    const QString n = titulo.NossoNumero();
    const int tamanho = CalcularTamMaximoNossoNumero(titulo.Carteira(), n, convenio);
    if ((titulo.Carteira() == QLatin1String("16") || titulo.Carteira() == QLatin1String("18")) && convenio.size() == 6 && tamanho == 17)
        return bancocredisis::cabe(n, 17, "Nosso número");
    if (convenio.size() <= 4)
        return bancocredisis::cabe(convenio, 4, "Convênio") + bancocredisis::cabe(n, 7, "Nosso número");
    if (convenio.size() <= 6)
        return bancocredisis::cabe(convenio, 6, "Convênio") + bancocredisis::cabe(n, 5, "Nosso número");
    if (convenio.size() == 7)
        return bancocredisis::cabe(convenio, 7, "Convênio") + n.right(10);
    return n;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400

namespace bancocredisis {
namespace {

struct Cabecalho {
    const TVIRuBancoCredisis* banco;
    const TVIRuCedente* cedente;
    bool longo;
    int numeroRemessa;
    QDateTime agora;
};
using C = Cabecalho;

constexpr Field<C> kHeader400[] = {
    Cnab::lit<C>(1, 11, "01REMESSA01"),
    Cnab::lit<C>(12, 15, "COBRANCA"),
    {27, 4, Pic::Z, [](const C& c, FieldSink& s) { s.text(finalDe(c.cedente->Agencia(), 4, "Agência")); }},
    {31, 1, Pic::A, [](const C& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {32, 8, Pic::Z, [](const C& c, FieldSink& s) { s.text(finalDe(c.cedente->Conta(), 8, "Conta")); }},
    {40, 1, Pic::A, [](const C& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    {41, 6, Pic::Z, [](const C& c, FieldSink& s) { s.text(c.longo ? QString() : cabe(c.cedente->Convenio.trimmed(), 6, "Convênio")); }},
    {47, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<C>(77, 3, "097"),
    Cnab::lit<C>(80, 15, "097CENTRALCRED"),
    {95, 6, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {101, 7, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<C>(108, 22),
    {130, 7, Pic::A, [](const C& c, FieldSink& s) {
         if (c.longo)
             s.text(cabe(c.cedente->Convenio.trimmed(), 7, "Convênio"));
     }},
    Cnab::blanks<C>(137, 258),
    Cnab::lit<C>(395, 6, "000001"),
};

struct Detalhe {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero, digito, caracteristica, movimento, especie, instrucao, diasProtesto, dataDesconto, tipoSacado, mensagem;
    int sequencia;
};
using D = Detalhe;

// Positions 2 to 31, alike in both layouts.
constexpr Field<D> kInicioDetalhe[] = {
    {2, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    {18, 4, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 4, "Agência")); }},
    {22, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {23, 8, Pic::Z, [](const D& c, FieldSink& s) { s.text(finalDe(c.cedente->Conta(), 8, "Conta")); }},
    {31, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
};

constexpr Field<D> kDetalheLongo[] = {
    Cnab::lit<D>(1, 1, "7"),
    {32, 7, Pic::B, [](const D& c, FieldSink& s) { s.text(inteiro(c.cedente->Convenio.trimmed(), 7, "Convênio")); }},
    {39, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {64, 17, Pic::Z, [](const D& c, FieldSink& s) { s.text(inteiro(c.nossoNumero, 17, "Nosso número")); }},
    Cnab::lit<D>(81, 4, "0000"),
    Cnab::blanks<D>(85, 7),
    {92, 3, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Modalidade.trimmed(), 3, "Modalidade")); }},
    Cnab::lit<D>(95, 7, "0000000"),
};

constexpr Field<D> kDetalheCurto[] = {
    Cnab::lit<D>(1, 1, "1"),
    {32, 6, Pic::B, [](const D& c, FieldSink& s) { s.text(inteiro(c.cedente->Convenio.trimmed(), 6, "Convênio")); }},
    {38, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 11, Pic::B, [](const D& c, FieldSink& s) { s.text(inteiro(c.nossoNumero, 11, "Nosso número")); }},
    {74, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.digito); }},
    Cnab::lit<D>(75, 4, "0000"),
    Cnab::blanks<D>(79, 7),
    {86, 3, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Modalidade.trimmed(), 3, "Modalidade")); }},
    Cnab::zeros<D>(89, 13),
};

constexpr Field<D> kFimDetalhe[] = {
    {102, 5, Pic::A, [](const D& c, FieldSink& s) { s.text(c.caracteristica); }},
    {107, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 3, "001"),
    Cnab::lit<D>(143, 4, "0000"),
    Cnab::blanks<D>(147, 1),
    {148, 2, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 4, Pic::A, [](const D& c, FieldSink& s) { s.text(c.instrucao); }},
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D& c, FieldSink& s) { s.text(c.dataDesconto); }},
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CNPJCPF, 14, "CNPJ/CPF do pagador")); }},
    {235, 37, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<D>(272, 3),
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro.trimmed() + QStringLiteral(", ") + p.Numero.trimmed() + QStringLiteral(", ") + p.Complemento.trimmed());
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    {327, 8, Pic::B, [](const D& c, FieldSink& s) { s.text(inteiro(SomenteNumeros(c.titulo->Sacado.CEP), 8, "CEP")); }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.mensagem); }},
    {392, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::blanks<D>(394, 1),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia); }},
};

constexpr Field<D> kMulta400[] = {
    Cnab::lit<D>(1, 3, "599"),
    {4, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"9"); }},
    {5, 6, Pic::N, [](const D& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.date(c.titulo->DataMoraJuros);
         else
             s.zeros();
     }},
    {11, 12, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<D>(23, 372),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia + 1); }},
};

// Ailos's movement codes, and one of CrediSIS's own.
constexpr Cnab::Code<int, T> kMovimentosProprios[] = {{40, T::toRemessaAlterarModalidade}};

constexpr Cnab::Code<QStringView, const char*> kEspecies400[] = {
    {u"DMI", "03"}, {u"DSI", "05"}, {u"NP", "12"}, {u"RC", "17"}, {u"ME", "21"}, {u"NF", "23"},
};

QString segundaInstrucao(const TVIRuTitulo& t)
{
    const QString i2 = t.Instrucao2.trimmed();
    if (!i2.isEmpty() && !SoDigitos(i2))
        throw EVIRuBoleto(QStringLiteral("Instrução 2 deve ser numérica para a CrediSIS: %1").arg(t.Instrucao2));
    return cabe(i2, 2, "Instrução 2");
}

// The four-character instruction and the protest days (blank unless the protest code is 06).
std::pair<QString, QString> instrucaoProtesto(const TVIRuTitulo& t)
{
    if (!t.DataProtesto().isValid() || t.DataProtesto() <= t.Vencimento())
        return {QStringLiteral("07") + segundaInstrucao(t), QString()};
    const qint64 dias = t.Vencimento().daysTo(t.DataProtesto());
    const QString codigo = dias >= 3 && dias <= 5 ? ZeroFill(dias, 2) : QStringLiteral("06");
    const QString primeira = t.Instrucao1.trimmed();
    // A first instruction of its own would be lost to the protest, or the protest to it: refused.
    if (!primeira.isEmpty() && primeira != codigo) {
        throw EVIRuBoleto(QStringLiteral("Instrução 1 \"%1\" não combina com o protesto em %2 dias (instrução %3) para a CrediSIS")
                              .arg(primeira).arg(dias).arg(codigo));
    }
    if (codigo != QLatin1String("06"))
        return {codigo + segundaInstrucao(t), QString()};
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para a CrediSIS").arg(dias));
    return {codigo + segundaInstrucao(t), ZeroFill(dias, 2)};
}

}  // namespace
}  // namespace bancocredisis

void TVIRuBancoCredisis::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const bancocredisis::C ctx{this, &cedente(), cedente().Convenio.trimmed().size() > 6, numeroRemessa,
                               QDateTime::currentDateTime()};
    QString linha = Cnab::fill<bancocredisis::C>(bancocredisis::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoCredisis::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const TVIRuCedente& ced = cedente();
    const int k = bancocredisis::carteiraNumerica(titulo);
    bancocredisis::D ctx{&titulo, &ced, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, int(remessa.size()) + 1};
    const bool bancoNumera = k == 11 || k == 31 || k == 51
        || ((k == 12 || k == 15 || k == 17) && ced.ResponEmissao != TVIRuResponEmissao::tbCliEmite);
    const bool longo = ced.Convenio.trimmed().size() > 6;
    if (bancoNumera) {
        ctx.nossoNumero = QString(longo ? 17 : 11, QLatin1Char('0'));   // the bank numbers it: zeros, no digit
        ctx.digito = QStringLiteral(" ");
    } else {
        ctx.nossoNumero = MontarNossoNumeroConvenio(titulo);
        ctx.digito = CalcularDigitoVerificador(titulo);
    }
    static const Cnab::Changes<int, T> movimentos{TVIRuBancoAilos::MovimentosRemessa400(),
                                                  bancocredisis::kMovimentosProprios};
    const std::optional<int> movimento = Cnab::reverseLookup(movimentos, titulo.OcorrenciaOriginal.Tipo);
    ctx.movimento = movimento ? ZeroFill(*movimento, 2) : QStringLiteral("01");
    ctx.especie = bancocredisis::inteiro(
        Cnab::lookup(bancocredisis::kEspecies400, QStringView(titulo.EspecieDoc)).value_or(titulo.EspecieDoc), 2,
        "Espécie do documento");
    if (k == 11 || k == 17)
        ctx.caracteristica = TVIRuBancoAilos::Caracteristica400(ced.CaracTitulo);
    std::tie(ctx.instrucao, ctx.diasProtesto) = bancocredisis::instrucaoProtesto(titulo);
    if (titulo.ValorDesconto > Currency()) {
        ctx.dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto > QDate(2000, 1, 1)
            ? FormataData(titulo.DataDesconto, u"ddmmyy") : QStringLiteral("777777");
    } else {
        ctx.dataDesconto = QStringLiteral("000000");
    }
    ctx.tipoSacado = titulo.Sacado.Pessoa == TVIRuPessoa::pFisica ? QStringLiteral("01")
        : titulo.Sacado.Pessoa == TVIRuPessoa::pJuridica          ? QStringLiteral("02")
                                                                  : QStringLiteral("00");
    ctx.mensagem = titulo.Mensagem.join(QString()).trimmed().isEmpty() ? QString() : titulo.Mensagem.value(0);
    QString texto = longo ? Cnab::fillLayers(ctx, 400, bancocredisis::kDetalheLongo, bancocredisis::kInicioDetalhe,
                                             bancocredisis::kFimDetalhe)
                          : Cnab::fillLayers(ctx, 400, bancocredisis::kDetalheCurto, bancocredisis::kInicioDetalhe,
                                             bancocredisis::kFimDetalhe);
    texto += QStringLiteral("\r\n") + Cnab::fill<bancocredisis::D>(bancocredisis::kMulta400, ctx, 400);
    UpperAscii(texto);
    remessa.append(texto.split(QStringLiteral("\r\n")));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240

namespace bancocredisis {
namespace {

void bancoC(const C& c, FieldSink& s) { s.number(c.banco->Numero()); }
void inscricao(const C& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"2" : u"1"); }
void convenio20(const C& c, FieldSink& s) { s.text(cabe(c.cedente->Convenio, 20, "Convênio")); }
void agencia5(const C& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 5, "Agência")); }
void conta12(const C& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 12, "Conta")); }
void digitoConta(const C& c, FieldSink& s) { s.text(c.cedente->ContaDigito.left(1)); }

constexpr Field<C> kHeaderArquivo[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 5, "00000"),
    Cnab::blanks<C>(9, 9),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    {33, 20, Pic::Z, convenio20},
    {53, 5, Pic::Z, agencia5},
    Cnab::blanks<C>(58, 1),
    {59, 12, Pic::Z, conta12},
    {71, 1, Pic::F, digitoConta},
    Cnab::blanks<C>(72, 1),
    {73, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(RemoveAcentos(c.cedente->Nome).toUpper()); }},
    Cnab::lit<C>(103, 30, "097CENTRALCREDI"),
    Cnab::blanks<C>(133, 10),
    Cnab::lit<C>(143, 1, "1"),
    {144, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const C& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<C>(164, 3, "101"),
    Cnab::blanks<C>(167, 56),
    Cnab::lit<C>(223, 3, "CSP"),
    Cnab::blanks<C>(226, 15),
};

constexpr Field<C> kHeaderLote[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 8, "00011R01"),
    Cnab::blanks<C>(12, 2),
    Cnab::lit<C>(14, 3, "060"),
    Cnab::blanks<C>(17, 1),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 15, "CNPJ/CPF")); }},
    {34, 20, Pic::Z, convenio20},
    {54, 5, Pic::Z, agencia5},
    Cnab::blanks<C>(59, 1),
    {60, 12, Pic::Z, conta12},
    {72, 1, Pic::F, digitoConta},
    Cnab::blanks<C>(73, 1),
    {74, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<C>(104, 80),
    {184, 8, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::blanks<C>(200, 41),
};

constexpr Cnab::Code<int, T> kMovimentos240[] = {
    {50, T::toRemessaBaixar}, {51, T::toRemessaCancelarInstrucao}, {31, T::toRemessaAlterarDadosEmissaoBloqueto},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies240[] = {
    {u"DMI", "03"}, {u"DSI", "05"}, {u"NP", "12"}, {u"RC", "17"}, {u"NE", "21"}, {u"NF", "23"},
};

struct Segmento {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int banco;
    QString movimento, nossoNumero, emissao, especie;
    QString moraCodigo, moraData, moraValor, descontoCodigo, descontoData, descontoValor, protestoCodigo, protestoDias;
    QString desconto2Codigo;
    int numero;
};
using S = Segmento;

template <char Letra>
constexpr std::array<Field<S>, 7> inicio()
{
    constexpr const char* kLetra = Letra == 'P' ? "P" : Letra == 'Q' ? "Q" : "R";
    return {{
        {1, 3, Pic::N, [](const S& c, FieldSink& s) { s.number(c.banco); }},
        Cnab::lit<S>(4, 4, "0001"),
        Cnab::lit<S>(8, 1, "3"),
        {9, 5, Pic::N, [](const S& c, FieldSink& s) { s.number(c.numero); }},
        Cnab::lit<S>(14, 1, kLetra),
        Cnab::blanks<S>(15, 1),
        {16, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicio<'P'>();
constexpr auto kInicioQ = inicio<'Q'>();
constexpr auto kInicioR = inicio<'R'>();

template <QString S::*Campo>
void texto(const S& c, FieldSink& s) { s.text(c.*Campo); }

// Cents of a value and two more zeros, the fifteen places these fields take; zeros when none.
QString centavosMais00(Currency valor)
{
    return valor > Currency() ? ZeroFill(EmCentavos(valor), 13) + QStringLiteral("00") : QString(15, QLatin1Char('0'));
}

void agenciaP(const S& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 5, "Agência")); }

constexpr Field<S> kSegmentoP[] = {
    {18, 5, Pic::Z, agenciaP},
    Cnab::blanks<S>(23, 1),
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 12, "Conta")); }},
    {36, 1, Pic::F, [](const S& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    Cnab::blanks<S>(37, 1),
    {38, 20, Pic::A, texto<&S::nossoNumero>},
    Cnab::lit<S>(58, 2, "11"),
    Cnab::blanks<S>(60, 1),
    {61, 2, Pic::A, texto<&S::emissao>},
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {101, 5, Pic::Z, agenciaP},
    Cnab::blanks<S>(106, 1),
    {107, 2, Pic::A, texto<&S::especie>},
    {109, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, texto<&S::moraCodigo>},
    {119, 8, Pic::A, texto<&S::moraData>},
    {127, 15, Pic::Z, texto<&S::moraValor>},
    {142, 1, Pic::A, texto<&S::descontoCodigo>},
    {143, 8, Pic::A, texto<&S::descontoData>},
    {151, 15, Pic::Z, texto<&S::descontoValor>},
    Cnab::blanks<S>(166, 30),
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, texto<&S::protestoCodigo>},
    {222, 2, Pic::A, texto<&S::protestoDias>},
    Cnab::blanks<S>(224, 4),
    Cnab::lit<S>(228, 2, "09"),
    Cnab::blanks<S>(230, 11),
};

constexpr Field<S> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CNPJCPF, 15, "CNPJ/CPF do pagador")); }},
    {34, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 5, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CEP, 8, "CEP").left(5)); }},
    {134, 3, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CEP, 8, "CEP").mid(5)); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<S>(154, 56),
    Cnab::lit<S>(210, 3, "097"),
    {213, 20, Pic::A, texto<&S::nossoNumero>},
    Cnab::blanks<S>(233, 8),
};

constexpr Field<S> kSegmentoR[] = {
    {18, 1, Pic::A, texto<&S::desconto2Codigo>},
    {19, 8, Pic::N, [](const S& c, FieldSink& s) {
         if (c.desconto2Codigo != QLatin1String("0"))
             s.date(c.titulo->DataDesconto2);
         else
             s.zeros();
     }},
    {27, 15, Pic::N, [](const S& c, FieldSink& s) {
         if (c.titulo->ValorDesconto2 > Currency())
             s.cents(c.titulo->ValorDesconto2);
     }},
    Cnab::lit<S>(42, 1, "0"),
    Cnab::blanks<S>(43, 23),
    {66, 1, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"2" : u"1"); }},
    {67, 8, Pic::A, [](const S& c, FieldSink& s) {
         if (c.titulo->PercentualMulta > Currency())
             s.text(FormataData(c.titulo->DataMulta, u"ddmmyyyy"));
     }},
    {75, 15, Pic::Z, [](const S& c, FieldSink& s) { s.text(centavosMais00(c.titulo->PercentualMulta)); }},
    Cnab::blanks<S>(90, 10),
    {100, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Instrucao1); }},
    {140, 40, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Instrucao2); }},
    Cnab::blanks<S>(180, 61),
};

struct Trailler {
    int banco;
    int titulos;
};
using TR = Trailler;

constexpr Field<TR> kTraillerLote[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "00015"),
    Cnab::blanks<TR>(9, 9),
    {18, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(3 * c.titulos + 2); }},
    Cnab::lit<TR>(24, 6, "000000"),
    Cnab::zeros<TR>(30, 17),
    Cnab::blanks<TR>(47, 194),
};

constexpr Field<TR> kTraillerArquivo[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "99999"),
    Cnab::blanks<TR>(9, 9),
    Cnab::lit<TR>(18, 6, "000001"),
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(3 * c.titulos + 4); }},
    Cnab::blanks<TR>(30, 211),
};

QString codigoProtesto240(const TVIRuTitulo& t)
{
    using N = TVIRuCodigoNegativacao;
    const bool uteisNeg = t.TipoDiasNegativacao() == TVIRuTipoDiasIntrucao::diUteis;
    switch (t.CodigoNegativacao) {
    case N::cnProtestarCorrido: return QStringLiteral("1");
    case N::cnProtestarUteis: return QStringLiteral("2");
    case N::cnNaoProtestar: return QStringLiteral("3");
    case N::cnNegativar: return uteisNeg ? QStringLiteral("5") : QStringLiteral("4");
    case N::cnNaoNegativar: return QStringLiteral("6");
    default: break;
    }
    if (t.DataNegativacao().isValid())
        return uteisNeg ? QStringLiteral("5") : QStringLiteral("4");
    if (t.DataProtesto().isValid())
        return t.TipoDiasProtesto() == TVIRuTipoDiasIntrucao::diUteis ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

}  // namespace
}  // namespace bancocredisis

QString TVIRuBancoCredisis::GerarRegistroHeader240(int numeroRemessa)
{
    const bancocredisis::C ctx{this, &cedente(), false, numeroRemessa, QDateTime::currentDateTime()};
    return Cnab::fill<bancocredisis::C>(bancocredisis::kHeaderArquivo, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancocredisis::C>(bancocredisis::kHeaderLote, ctx, 240);
}

QString TVIRuBancoCredisis::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TListadeBoletos& lista = boleto().ListadeBoletos();
    const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    const int i = it == lista.end() ? 0 : int(it - lista.begin());
    bancocredisis::S c{&titulo, &cedente(), fpNumero, {}, MontarCampoNossoNumero(titulo),
                       TVIRuBancoAilos::CodigoEmissao240(cedente().ResponEmissao),
                       bancocredisis::inteiro(Cnab::lookup(bancocredisis::kEspecies240, QStringView(titulo.EspecieDoc)).value_or(titulo.EspecieDoc), 2, "Espécie do documento"),
                       {}, {}, {}, {}, {}, {}, bancocredisis::codigoProtesto240(titulo), QStringLiteral("00"),
                       TipoDescontoToString(titulo.TipoDesconto2), 3 * i + 1};
    const std::optional<int> movimento =
        Cnab::reverseLookup(bancocredisis::kMovimentos240, titulo.OcorrenciaOriginal.Tipo);
    c.movimento = movimento ? ZeroFill(*movimento, 2) : QStringLiteral("01");
    const bool juros = titulo.ValorMoraJuros > Currency();
    c.moraCodigo = juros ? QStringLiteral("1") : QStringLiteral("3");
    c.moraData = juros && titulo.DataMoraJuros.isValid() ? FormataData(titulo.DataMoraJuros, u"ddmmyyyy") : QStringLiteral("00000000");
    c.moraValor = bancocredisis::centavosMais00(titulo.ValorMoraJuros);
    const bool desconto = titulo.ValorDesconto > Currency();
    c.descontoCodigo = titulo.ValorDesconto == Currency() ? QStringLiteral("0")
        : titulo.DataDesconto.isValid()                   ? QStringLiteral("1")
                                                          : QStringLiteral("3");
    c.descontoData = desconto && titulo.DataDesconto.isValid() ? FormataData(titulo.DataDesconto, u"ddmmyyyy") : QStringLiteral("00000000");
    c.descontoValor = bancocredisis::centavosMais00(titulo.ValorDesconto);
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento()) {
        const qint64 dias = titulo.Vencimento().daysTo(titulo.DataProtesto());
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto de %1 dias não cabe em 2 dígitos para a CrediSIS").arg(dias));
        c.protestoDias = ZeroFill(dias, 2);
    }
    QString texto = Cnab::fillLayers(c, 240, bancocredisis::kInicioP, bancocredisis::kSegmentoP);
    ++c.numero;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancocredisis::kInicioQ, bancocredisis::kSegmentoQ);
    ++c.numero;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancocredisis::kInicioR, bancocredisis::kSegmentoR);
    return texto;
}

QString TVIRuBancoCredisis::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancocredisis::TR ctx{fpNumero, int(remessa.size()) - 1};
    return Cnab::fill<bancocredisis::TR>(bancocredisis::kTraillerLote, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancocredisis::TR>(bancocredisis::kTraillerArquivo, ctx, 240);
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoCredisis::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString nome = header.trimmed(73, 30);
    const QString cnpjcpf = SomenteNumeros(header.raw(19, 14));
    // The agreement as the header writes it, all twenty places, without its zeros on the left.
    QString convenio = header.trimmed(33, 20);
    while (convenio.startsWith(QLatin1Char('0')))
        convenio.remove(0, 1);
    if (!b.LeCedenteRetorno && cnpjcpf != SomenteNumeros(c.CNPJCPF()))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    if (b.LeCedenteRetorno) {
        c.Nome = nome;
        c.setCNPJCPF(cnpjcpf);
        c.Convenio = convenio;
        c.setAgencia(header.trimmed(53, 5));
        c.AgenciaDigito = header.trimmed(58, 1);
        c.setConta(header.trimmed(59, 12));
        c.ContaDigito = header.trimmed(71, 1);
    }
    c.setTipoInscricao(header.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoCredisis::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    TVIRuBancoAilos::LerSegmentoT240(*this, l, t, 52, 6);
    if (t.NumeroDocumento.trimmed().isEmpty())
        t.NumeroDocumento = t.NossoNumero();
}

void TVIRuBancoCredisis::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) == QLatin1Char('U'))   // other segments carry nothing this bank reads
        TVIRuBancoClass::LerSegmentoURetorno240(l, t);
}

void TVIRuBancoCredisis::LerRetorno400(const QStringList& retorno)
{
    // The nosso-número size of the reading, given back afterwards, also on a refusal: a size
    // left behind would let later slips take numbers the files cannot hold.
    struct Tamanho {
        TVIRuBancoClass& banco;
        int antes;
        ~Tamanho() { banco.setTamanhoMaximoNossoNum(antes); }
    } tamanho{*this, fpTamanhoMaximoNossoNum};
    m_convenio7 = cedente().Convenio.trimmed().size() >= 7;
    fpTamanhoMaximoNossoNum = m_convenio7 ? 20 : 11;
    TVIRuBancoClass::LerRetorno400(retorno);
}

void TVIRuBancoCredisis::LerCabecalhoRetorno400(const QStringList& retorno)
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
    b.NumeroArquivo = int(header.numberOr(101, 7, 0));
    b.DataArquivo = header.date(95, 6);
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

bool TVIRuBancoCredisis::AbreTituloRetorno400(const LineReader& linha)
{
    const QChar tipo = linha.at(1);
    return tipo == QLatin1Char('1') || (m_convenio7 && tipo == QLatin1Char('7'));
}

void TVIRuBancoCredisis::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = m_convenio7 ? l.text(39, 25) : l.text(38, 25);
    t.setNossoNumero(m_convenio7 ? l.text(71, 10) : l.text(63, 11));
    t.NumeroDocumento = l.text(117, 10);
    t.setCarteira(l.text(107, 2));
    const int codigo = int(l.numberOr(109, 2, 0));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = m_convenio7 ? l.text(109, 2) : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const int pos = m_convenio7 ? 87 : 81;
        const int motivo = m_convenio7 ? int(LerInteiro(l.raw(pos, 2)).value_or(0)) : int(l.number(pos, 2));
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
    lerDatasValores400(l, t);
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (l.numberOr(176, 6, 0) != 0)
        t.DataCredito = l.date(176, 6);
}

QStringList TVIRuBancoCredisis::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancocredisis::kHeader400)
        + layoutProblems("detalhe 400 longo", 400, bancocredisis::kDetalheLongo, bancocredisis::kInicioDetalhe,
                         bancocredisis::kFimDetalhe)
        + layoutProblems("detalhe 400 curto", 400, bancocredisis::kDetalheCurto, bancocredisis::kInicioDetalhe,
                         bancocredisis::kFimDetalhe)
        + layoutProblems("multa 400", 400, bancocredisis::kMulta400)
        + layoutProblems("header de arquivo 240", 240, bancocredisis::kHeaderArquivo)
        + layoutProblems("header de lote 240", 240, bancocredisis::kHeaderLote)
        + layoutProblems("segmento P", 240, bancocredisis::kInicioP, bancocredisis::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancocredisis::kInicioQ, bancocredisis::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancocredisis::kInicioR, bancocredisis::kSegmentoR)
        + layoutProblems("trailer de lote", 240, bancocredisis::kTraillerLote)
        + layoutProblems("trailer de arquivo", 240, bancocredisis::kTraillerArquivo);
}

#include "finance/boleto/virubancoailos.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/eviruboleto.h"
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

TVIRuBancoAilos::TVIRuBancoAilos(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpNumero = 85;
    fpDigito = 1;
    fpNome = QStringLiteral("AILOS");
    fpTamanhoMaximoNossoNum = 17;
    fpTamanhoConta = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 87;
    fpLayoutVersaoLote = 45;
}

QString TVIRuBancoAilos::DigitosQueCabem(const QString& valor, int largura, const char* campo, const QString& banco)
{
    QString d = SomenteNumeros(valor);
    while (d.size() > largura && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    if (d.size() > largura) {
        throw EVIRuBoleto(QStringLiteral("%1 não cabe em %2 dígitos para a %3: %4")
                              .arg(QString::fromUtf8(campo)).arg(largura).arg(banco, valor));
    }
    return ZeroFill(d, largura);
}

namespace bancoailos {
namespace {

// A value that must be a number: without a digit there is nothing to write.
QString numeroExigido(const QString& valor, int largura, const char* campo)
{
    if (SomenteNumeros(valor).isEmpty())
        throw EVIRuBoleto(QStringLiteral("%1 não é um número: \"%2\"").arg(QString::fromUtf8(campo), valor));
    return TVIRuBancoAilos::DigitosQueCabem(valor, largura, campo, QStringLiteral("Ailos"));
}

QString cabe(const QString& valor, int largura, const char* campo)
{
    return TVIRuBancoAilos::DigitosQueCabem(valor, largura, campo, QStringLiteral("Ailos"));
}

// A check digit of one character; a longer one would push the fields after it.
QString umCaractere(const QString& valor, const char* campo)
{
    if (valor.size() > 1)
        throw EVIRuBoleto(QStringLiteral("%1 deve ter 1 caractere para a Ailos: %2").arg(QString::fromUtf8(campo), valor));
    return valor;
}

int carteiraNumerica(const TVIRuTitulo& titulo)
{
    const std::optional<qint64> n = LerInteiro(titulo.Carteira().trimmed());
    if (!n)
        throw EVIRuBoleto(QStringLiteral("Carteira inválida para a Ailos: %1").arg(titulo.Carteira()));
    return int(*n);
}

}  // namespace
}  // namespace bancoailos

int TVIRuBancoAilos::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&)
{
    if (cedente().Conta().trimmed().isEmpty())
        throw EVIRuBoleto(QStringLiteral("Banco Cecred requer que a Conta seja informada."));
    return 17;
}

bool TVIRuBancoAilos::CampoObrigatorio(TVIRuCampoObrigatorio campo) { return campo != TVIRuCampoObrigatorio::ContaDV; }

QString TVIRuBancoAilos::NossoNumeroComposto(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return bancoailos::numeroExigido(c.Conta() + c.ContaDigito, 8, "Conta")
        + bancoailos::numeroExigido(titulo.NossoNumero(), 9, "Nosso número");
}

QString TVIRuBancoAilos::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    // The remainder itself is the digit; 10 becomes 1.
    const int resto = CalcDigito::SomaModulo11(NossoNumeroComposto(titulo), 9, 2);
    return QString::number(resto == 10 ? 1 : resto);
}

QString TVIRuBancoAilos::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString carteira = titulo.Carteira().trimmed();
    if (!SoDigitos(carteira) || carteira.size() > 2)
        throw EVIRuBoleto(QStringLiteral("Carteira inválida para a Ailos: %1").arg(titulo.Carteira()));
    return bancoailos::cabe(cedente().Convenio, 6, "Convênio") + NossoNumeroComposto(titulo)
        + carteira.leftJustified(2, QLatin1Char('0'));
}

QString TVIRuBancoAilos::MontarCampoNossoNumero(const TVIRuTitulo& titulo) { return NossoNumeroComposto(titulo); }

QString TVIRuBancoAilos::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/')
        + QString::number(LerInteiro(c.Conta()).value_or(0)) + QLatin1Char('-') + c.ContaDigito;
}

QString TVIRuBancoAilos::GetLocalPagamento()
{
    return QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

// ---------------------------------------------------------------------------------------------
// CNAB 400

namespace bancoailos {
namespace {

constexpr Cnab::Code<int, T> kMovimentos400[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa}, {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaDispensarJuros}, {12, T::toRemessaAlterarNomeEnderecoSacado},
    {31, T::toRemessaOutrasOcorrencias}, {32, T::toRemessaCancelarDesconto},
};

constexpr Cnab::Code<QStringView, const char*> kEspecies400[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"LC", "08"}, {u"DS", "12"}, {u"ND", "13"},
};

struct Cabecalho {
    const TVIRuBancoAilos* banco;
    const TVIRuCedente* cedente;
    int numeroRemessa;
    QDateTime agora;
};
using C = Cabecalho;

constexpr Field<C> kHeader400[] = {
    Cnab::lit<C>(1, 19, "01REMESSA01COBRANCA"),
    Cnab::blanks<C>(20, 7),
    {27, 4, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 4, "Agência")); }},
    {31, 1, Pic::A, [](const C& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {32, 8, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 8, "Conta")); }},
    {40, 1, Pic::A, [](const C& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    Cnab::lit<C>(41, 6, "000000"),
    {47, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    {77, 18, Pic::A, [](const C& c, FieldSink& s) { s.text(ZeroFill(c.banco->Numero(), 3) + c.banco->Nome()); }},
    {95, 6, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {101, 7, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::blanks<C>(108, 22),
    {130, 7, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->Convenio, 7, "Convênio")); }},
    Cnab::blanks<C>(137, 258),
    Cnab::lit<C>(395, 6, "000001"),
};

struct Detalhe {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString nossoNumero, caracteristica, movimento, especie, instrucao, diasProtesto, tipoSacado, mensagem;
    int sequencia;
};
using D = Detalhe;

constexpr Field<D> kDetalhe400[] = {
    Cnab::lit<D>(1, 1, "7"),
    {2, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"01" : u"02"); }},
    {4, 14, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    {18, 4, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 4, "Agência")); }},
    {22, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {23, 8, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 8, "Conta")); }},
    {31, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    {32, 7, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.cedente->Convenio, 7, "Convênio")); }},
    {39, 25, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {64, 17, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<D>(81, 4, "0000"),
    Cnab::blanks<D>(85, 7),
    {92, 3, Pic::N, [](const D& c, FieldSink& s) { s.number(LerInteiro(c.cedente->Modalidade.trimmed()).value_or(0)); }},
    Cnab::lit<D>(95, 7, "0000000"),
    {102, 5, Pic::A, [](const D& c, FieldSink& s) { s.text(c.caracteristica); }},
    {107, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Carteira()); }},
    {109, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.movimento); }},
    {111, 10, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D>(140, 3, "085"),
    Cnab::lit<D>(143, 4, "0000"),
    Cnab::blanks<D>(147, 1),
    {148, 2, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::Z, [](const D& c, FieldSink& s) { s.text(c.instrucao); }},
    Cnab::lit<D>(159, 2, "00"),
    {161, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    Cnab::lit<D>(174, 6, "000000"),
    {180, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    Cnab::zeros<D>(193, 13),
    {206, 13, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CNPJCPF, 14, "CNPJ/CPF do pagador")); }},
    {235, 37, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    Cnab::blanks<D>(272, 3),
    {275, 40, Pic::A, [](const D& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro.trimmed() + QStringLiteral(", ") + c.titulo->Sacado.Numero.trimmed());
     }},
    {315, 12, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    // The CEP's digits to the right, blanks before them; a ninth digit is refused.
    {327, 8, Pic::B, [](const D& c, FieldSink& s) {
         const QString cep = SomenteNumeros(c.titulo->Sacado.CEP);
         if (cep.size() > 8)
             throw EVIRuBoleto(QStringLiteral("CEP não cabe em 8 dígitos para a Ailos: %1").arg(c.titulo->Sacado.CEP));
         s.text(cep);
     }},
    {335, 15, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {350, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 40, Pic::A, [](const D& c, FieldSink& s) { s.text(c.mensagem); }},
    {392, 2, Pic::A, [](const D& c, FieldSink& s) { s.text(c.diasProtesto); }},
    Cnab::blanks<D>(394, 1),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia); }},
};

constexpr Field<D> kMulta400[] = {
    Cnab::lit<D>(1, 4, "5992"),
    {5, 6, Pic::N, [](const D& c, FieldSink& s) { s.date(c.titulo->DataMoraJuros); }},
    {11, 12, Pic::N, [](const D& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<D>(23, 372),
    {395, 6, Pic::N, [](const D& c, FieldSink& s) { s.number(c.sequencia + 1); }},
};

QString tipoPessoa400(TVIRuPessoa p)
{
    return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : p == TVIRuPessoa::pJuridica ? QStringLiteral("02") : QStringLiteral("00");
}

QString primeiraLinha(const QStringList& mensagem)
{
    return mensagem.join(QString()).trimmed().isEmpty() ? QString() : mensagem.value(0);
}

QString diasAte(const QDate& de, const QDate& ate, const char* prazo)
{
    const qint64 dias = de.daysTo(ate);
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de %1 de %2 dias não cabe em 2 dígitos para a Ailos").arg(QString::fromUtf8(prazo)).arg(dias));
    return ZeroFill(dias, 2);
}

}  // namespace
}  // namespace bancoailos

std::span<const Cnab::Code<int, T>> TVIRuBancoAilos::MovimentosRemessa400() { return bancoailos::kMovimentos400; }

void TVIRuBancoAilos::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    const bancoailos::C ctx{this, &cedente(), numeroRemessa, QDateTime::currentDateTime()};
    QString linha = Cnab::fill<bancoailos::C>(bancoailos::kHeader400, ctx, 400);
    UpperAscii(linha);
    remessa.append(linha);
}

void TVIRuBancoAilos::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    const int carteira = bancoailos::carteiraNumerica(titulo);
    bancoailos::D ctx{&titulo, &cedente(), NossoNumeroComposto(titulo), {}, {}, {}, {}, {},
                      bancoailos::tipoPessoa400(titulo.Sacado.Pessoa), bancoailos::primeiraLinha(titulo.Mensagem),
                      int(remessa.size()) + 1};
    const std::optional<int> movimento =
        Cnab::reverseLookup(bancoailos::kMovimentos400, titulo.OcorrenciaOriginal.Tipo);
    ctx.movimento = movimento ? ZeroFill(*movimento, 2) : QStringLiteral("01");
    ctx.especie = Cnab::lookup(bancoailos::kEspecies400, QStringView(titulo.EspecieDoc)).value_or(QStringLiteral("00"));
    if (carteira == 11 || carteira == 17)
        ctx.caracteristica = Caracteristica400(titulo.CaracTitulo);
    const bool protesta = ctx.movimento == QLatin1String("01") || ctx.movimento == QLatin1String("09");
    if (protesta && titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento()) {
        ctx.instrucao = QStringLiteral("06");
        ctx.diasProtesto = bancoailos::diasAte(titulo.Vencimento(), titulo.DataProtesto(), "protesto");
    } else if (ctx.movimento == QLatin1String("02")) {
        ctx.instrucao = QStringLiteral("44");
    }
    QString texto = Cnab::fill<bancoailos::D>(bancoailos::kDetalhe400, ctx, 400);
    if (titulo.PercentualMulta > Currency())
        texto += QStringLiteral("\r\n") + Cnab::fill<bancoailos::D>(bancoailos::kMulta400, ctx, 400);
    UpperAscii(texto);
    remessa.append(texto.split(QStringLiteral("\r\n")));
}

TVIRuTipoOcorrencia TVIRuBancoAilos::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancoailos::kMovimentos400, codigo).value_or(T::toRemessaRegistrar);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240

namespace bancoailos {
namespace {

void bancoC(const C& c, FieldSink& s) { s.number(c.banco->Numero()); }
void inscricao(const C& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"2" : u"1"); }
void convenio(const C& c, FieldSink& s) { s.text(c.cedente->Convenio); }
void agencia5(const C& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 5, "Agência")); }
void digitoAgencia(const C& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito.left(1)); }
void conta12(const C& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 12, "Conta")); }
void digitoConta(const C& c, FieldSink& s) { s.text(c.cedente->ContaDigito.left(1)); }
void digitoAgenciaConta(const C& c, FieldSink& s) { s.text(c.cedente->DigitoVerificadorAgenciaConta); }

constexpr Field<C> kHeaderArquivo[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 5, "00000"),
    Cnab::blanks<C>(9, 9),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 14, "CNPJ/CPF")); }},
    {33, 20, Pic::A, convenio},
    {53, 5, Pic::Z, agencia5},
    {58, 1, Pic::F, digitoAgencia},
    {59, 12, Pic::Z, conta12},
    {71, 1, Pic::F, digitoConta},
    {72, 1, Pic::A, digitoAgenciaConta},
    {73, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(RemoveAcentos(c.cedente->Nome).toUpper()); }},
    {103, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.banco->Nome()); }},
    Cnab::blanks<C>(133, 10),
    Cnab::lit<C>(143, 1, "1"),
    {144, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const C& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.banco->LayoutVersaoArquivo()); }},
    Cnab::lit<C>(167, 5, "00000"),
    Cnab::blanks<C>(172, 69),
};

constexpr Field<C> kHeaderLote[] = {
    {1, 3, Pic::N, bancoC},
    Cnab::lit<C>(4, 8, "00011R01"),
    Cnab::blanks<C>(12, 2),
    {14, 3, Pic::N, [](const C& c, FieldSink& s) { s.number(c.banco->LayoutVersaoLote()); }},
    Cnab::blanks<C>(17, 1),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::Z, [](const C& c, FieldSink& s) { s.text(cabe(c.cedente->CNPJCPF(), 15, "CNPJ/CPF")); }},
    {34, 20, Pic::A, convenio},
    {54, 5, Pic::Z, agencia5},
    {59, 1, Pic::F, digitoAgencia},
    {60, 12, Pic::Z, conta12},
    {72, 1, Pic::F, digitoConta},
    {73, 1, Pic::A, digitoAgenciaConta},
    {74, 30, Pic::A, [](const C& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::blanks<C>(104, 80),
    {184, 8, Pic::N, [](const C& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::N, [](const C& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<C>(200, 8, "00000000"),
    Cnab::blanks<C>(208, 33),
};

constexpr Cnab::Code<int, T> kMovimentos240[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaConcederDesconto}, {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar}, {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaCancelarInstrucaoProtesto}, {31, T::toRemessaAlterarNomeEnderecoSacado},
    {93, T::toRemessaNegativacaoSerasa}, {94, T::toRemessaExcluirNegativacaoSerasa},
};

struct Segmento {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int banco;
    QString movimento, nossoNumero, caracteristica, emissao, especie, aceite;
    QString moraCodigo, moraData, descontoCodigo, descontoData, protestoCodigo, protestoDias;
    QString multaCodigo, multaValor;
    std::array<QString, 5> mensagem;
    int numero;
};
using S = Segmento;

template <char Letra>
constexpr std::array<Field<S>, 7> inicio()
{
    constexpr const char* kLetra = Letra == 'P' ? "P" : Letra == 'Q' ? "Q" : Letra == 'R' ? "R" : "S";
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
constexpr auto kInicioS = inicio<'S'>();

template <QString S::*Campo>
void texto(const S& c, FieldSink& s) { s.text(c.*Campo); }

template <int N>
void pedaco(const S& c, FieldSink& s) { s.text(c.mensagem[N]); }

constexpr Field<S> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.cedente->Agencia(), 5, "Agência")); }},
    {23, 1, Pic::F, [](const S& c, FieldSink& s) { s.text(umCaractere(c.cedente->AgenciaDigito, "Dígito da agência")); }},
    {24, 12, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.cedente->Conta(), 12, "Conta")); }},
    {36, 1, Pic::F, [](const S& c, FieldSink& s) { s.text(umCaractere(c.cedente->ContaDigito, "Dígito da conta")); }},
    Cnab::blanks<S>(37, 1),
    {38, 20, Pic::A, texto<&S::nossoNumero>},
    {58, 1, Pic::A, texto<&S::caracteristica>},
    Cnab::lit<S>(59, 2, "11"),
    {61, 2, Pic::A, texto<&S::emissao>},
    {63, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S>(101, 6, "00000 "),
    {107, 2, Pic::A, texto<&S::especie>},
    {109, 1, Pic::A, texto<&S::aceite>},
    {110, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, texto<&S::moraCodigo>},
    {119, 8, Pic::A, texto<&S::moraData>},
    {127, 15, Pic::N, [](const S& c, FieldSink& s) {
         s.cents(c.titulo->ValorMoraJuros > Currency() ? c.titulo->ValorMoraJuros : Currency());
     }},
    {142, 1, Pic::A, texto<&S::descontoCodigo>},
    {143, 8, Pic::A, texto<&S::descontoData>},
    {151, 15, Pic::N, [](const S& c, FieldSink& s) {
         s.cents(c.titulo->ValorDesconto > Currency() ? c.titulo->ValorDesconto : Currency());
     }},
    {166, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 1, Pic::A, texto<&S::protestoCodigo>},
    {222, 2, Pic::A, texto<&S::protestoDias>},
    Cnab::lit<S>(224, 1, "2"),
    Cnab::blanks<S>(225, 3),
    Cnab::lit<S>(228, 2, "09"),
    Cnab::zeros<S>(230, 10),
    Cnab::blanks<S>(240, 1),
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
    {129, 8, Pic::Z, [](const S& c, FieldSink& s) { s.text(cabe(c.titulo->Sacado.CEP, 8, "CEP")); }},
    {137, 15, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::lit<S>(154, 1, "0"),
    Cnab::zeros<S>(155, 15),
    Cnab::blanks<S>(170, 40),
    Cnab::lit<S>(210, 3, "000"),
    Cnab::blanks<S>(213, 28),
};

constexpr Field<S> kSegmentoR[] = {
    Cnab::lit<S>(18, 1, "0"),
    Cnab::zeros<S>(19, 23),
    Cnab::lit<S>(42, 1, "0"),
    Cnab::zeros<S>(43, 23),
    {66, 1, Pic::A, texto<&S::multaCodigo>},
    {67, 8, Pic::N, [](const S& c, FieldSink& s) { s.date(c.titulo->DataMoraJuros); }},
    {75, 15, Pic::Z, texto<&S::multaValor>},
    Cnab::blanks<S>(90, 110),
    Cnab::zeros<S>(200, 16),
    Cnab::blanks<S>(216, 1),
    Cnab::zeros<S>(217, 12),
    Cnab::blanks<S>(229, 2),
    Cnab::lit<S>(231, 1, "0"),
    Cnab::blanks<S>(232, 9),
};

constexpr Field<S> kSegmentoS[] = {
    Cnab::lit<S>(18, 1, "1"),
    {19, 40, Pic::A, pedaco<0>},
    {59, 40, Pic::A, pedaco<1>},
    {99, 40, Pic::A, pedaco<2>},
    {139, 40, Pic::A, pedaco<3>},
    {179, 40, Pic::A, pedaco<4>},
    Cnab::blanks<S>(219, 22),
};

struct Trailler {
    int banco;
    int registros;
    int titulos;
    Currency total;
};
using TR = Trailler;

constexpr Field<TR> kTraillerLote[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "00015"),
    Cnab::blanks<TR>(9, 9),
    {18, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.registros + 2); }},
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.titulos); }},
    {30, 17, Pic::N, [](const TR& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<TR>(47, 69),
    Cnab::blanks<TR>(116, 125),
};

constexpr Field<TR> kTraillerArquivo[] = {
    {1, 3, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.banco); }},
    Cnab::lit<TR>(4, 5, "99999"),
    Cnab::blanks<TR>(9, 9),
    Cnab::lit<TR>(18, 6, "000001"),
    {24, 6, Pic::N, [](const TR& c, FieldSink& s) { s.number(c.registros + 4); }},
    Cnab::lit<TR>(30, 6, "000000"),
    Cnab::blanks<TR>(36, 205),
};

}  // namespace
}  // namespace bancoailos

QString TVIRuBancoAilos::Caracteristica400(TVIRuCaracTitulo carac)
{
    switch (carac) {
    case TVIRuCaracTitulo::tcVinculada: return QStringLiteral("02VIN");
    case TVIRuCaracTitulo::tcDescontada: return QStringLiteral("04DSC");
    case TVIRuCaracTitulo::tcVendor: return QStringLiteral("08VDR");
    default: return {};
    }
}

QString TVIRuBancoAilos::CodigoEmissao240(TVIRuResponEmissao r)
{
    switch (r) {
    case TVIRuResponEmissao::tbCliEmite: return QStringLiteral("22");
    case TVIRuResponEmissao::tbBancoEmite: return QStringLiteral("11");
    case TVIRuResponEmissao::tbBancoReemite: return QStringLiteral("41");
    case TVIRuResponEmissao::tbBancoNaoReemite: return QStringLiteral("52");
    case TVIRuResponEmissao::tbBancoPreEmite: return QStringLiteral("12");   // printed by the bank, handed out by the client
    }
    return QStringLiteral("22");
}

namespace bancoailos {
namespace {

QString caracteristica240(TVIRuCaracTitulo c)
{
    switch (c) {
    case TVIRuCaracTitulo::tcVinculada: return QStringLiteral("2");
    case TVIRuCaracTitulo::tcCaucionada: return QStringLiteral("3");
    case TVIRuCaracTitulo::tcDescontada: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

// Every line trimmed and followed by a blank, the whole trimmed, in five pieces of 40.
std::array<QString, 5> pedacosMensagem(const QStringList& linhas)
{
    QString texto;
    for (const QString& l : linhas)
        texto += l.trimmed() + QLatin1Char(' ');
    texto = texto.trimmed();
    std::array<QString, 5> pedacos;
    for (int i = 0; i < 5; ++i)
        pedacos[i] = texto.mid(40 * i, 40);
    return pedacos;
}

}  // namespace
}  // namespace bancoailos

QString TVIRuBancoAilos::GerarRegistroHeader240(int numeroRemessa)
{
    fCountRegR = 0;
    fCountRegS = 0;
    fValorTotalDocs = Currency();
    const bancoailos::C ctx{this, &cedente(), numeroRemessa, QDateTime::currentDateTime()};
    return Cnab::fill<bancoailos::C>(bancoailos::kHeaderArquivo, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancoailos::C>(bancoailos::kHeaderLote, ctx, 240);
}

QString TVIRuBancoAilos::DefineCodigoProtesto(const TVIRuTitulo& titulo)
{
    switch (titulo.CodigoNegativacao) {
    case TVIRuCodigoNegativacao::cnProtestarCorrido:
    case TVIRuCodigoNegativacao::cnProtestarUteis: return QStringLiteral("1");
    case TVIRuCodigoNegativacao::cnNegativar: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

void TVIRuBancoAilos::DefineDataDiasProtestoNegativacao(const TVIRuTitulo& titulo)
{
    const QString codigo = DefineCodigoProtesto(titulo);
    if (codigo == QLatin1String("1")) {
        fDataProtestoNegativacao = titulo.DataProtesto();
        fDiasProtestoNegativacao = QString::number(titulo.DiasDeProtesto());
    } else if (codigo == QLatin1String("2")) {
        fDataProtestoNegativacao = titulo.DataNegativacao();
        fDiasProtestoNegativacao = QString::number(titulo.DiasDeNegativacao());
    } else {
        fDataProtestoNegativacao = QDate();
        fDiasProtestoNegativacao = QStringLiteral("3");
    }
}

QString TVIRuBancoAilos::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancoailos::S c{&titulo, &cedente(), fpNumero, {}, NossoNumeroComposto(titulo),
                    bancoailos::caracteristica240(titulo.CaracTitulo), CodigoEmissao240(cedente().ResponEmissao),
                    titulo.EspecieDoc == QLatin1String("DM") ? QStringLiteral("02") : QStringLiteral("04"),
                    titulo.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"), {}, {}, {},
                    {}, DefineCodigoProtesto(titulo), QStringLiteral("00"), {}, {},
                    bancoailos::pedacosMensagem(titulo.Mensagem), 0};
    const std::optional<int> movimento =
        Cnab::reverseLookup(bancoailos::kMovimentos240, titulo.OcorrenciaOriginal.Tipo);
    c.movimento = movimento ? ZeroFill(*movimento, 2) : QStringLiteral("01");

    c.moraCodigo = titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjValorDia ? QStringLiteral("1")
        : titulo.CodigoMoraJuros == TVIRuCodigoJuros::cjTaxaMensal        ? QStringLiteral("2")
                                                                          : QStringLiteral("3");
    if (titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid()) {
        c.moraData = FormataData(titulo.DataMoraJuros, u"ddmmyyyy");
    } else {
        c.moraCodigo = QStringLiteral("3");
        c.moraData = QStringLiteral("00000000");
    }
    c.descontoCodigo = titulo.CodigoDesconto == TVIRuCodigoDesconto::cdSemDesconto ? QStringLiteral("0") : QStringLiteral("1");
    c.descontoData = titulo.ValorDesconto > Currency() && titulo.DataDesconto.isValid()
        ? FormataData(titulo.DataDesconto, u"ddmmyyyy") : QStringLiteral("00000000");

    DefineDataDiasProtestoNegativacao(titulo);
    if (fDataProtestoNegativacao.isValid() && fDataProtestoNegativacao > titulo.Vencimento())
        c.protestoDias = bancoailos::cabe(fDiasProtestoNegativacao, 2, "Prazo de protesto");

    // A percentage becomes the amount it charges (code 1, as a fixed value); a fixed fine is
    // that amount itself, never a percentage of the slip.
    const bool temMulta = titulo.PercentualMulta > Currency();
    qint64 multa = 0;
    if (titulo.MultaValorFixo) {
        c.multaCodigo = QStringLiteral("1");
        multa = EmCentavos(titulo.PercentualMulta);
    } else if (titulo.CodigoMulta == TVIRuCodigoMulta::cmPercentual) {
        c.multaCodigo = QStringLiteral("1");
        multa = EmCentavos(PercentualABNT(titulo.PercentualMulta, titulo.ValorDocumento()));
    } else {
        c.multaCodigo = QStringLiteral("2");
        multa = EmCentavos(titulo.PercentualMulta);
    }
    c.multaValor = temMulta ? QString::number(multa) : QString();

    if (QtdRegsLote == 0) {
        const TListadeBoletos& lista = boleto().ListadeBoletos();
        const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
        QtdRegsLote = it == lista.end() ? 0 : 3 * int(it - lista.begin());
    }
    c.numero = QtdRegsLote + 1;
    QString texto = Cnab::fillLayers(c, 240, bancoailos::kInicioP, bancoailos::kSegmentoP);
    ++c.numero;
    texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancoailos::kInicioQ, bancoailos::kSegmentoQ);
    int r = 0, s = 0;
    if (temMulta) {
        ++c.numero;
        texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancoailos::kInicioR, bancoailos::kSegmentoR);
        r = 1;
    }
    if (!titulo.Mensagem.isEmpty()) {
        ++c.numero;
        texto += QStringLiteral("\r\n") + Cnab::fillLayers(c, 240, bancoailos::kInicioS, bancoailos::kSegmentoS);
        s = 1;
    }
    // The counts move only once the slip's records are whole.
    QtdRegsLote = c.numero;
    fCountRegR += r;
    fCountRegS += s;
    fValorTotalDocs = fValorTotalDocs + titulo.ValorDocumento();
    return texto;
}

QString TVIRuBancoAilos::GerarRegistroTrailler240(const QStringList& remessa)
{
    const int titulos = int(remessa.size()) - 1;
    QtdRegsLote = 0;
    const bancoailos::TR ctx{fpNumero, 2 * titulos + fCountRegR + fCountRegS, titulos, fValorTotalDocs};
    return Cnab::fill<bancoailos::TR>(bancoailos::kTraillerLote, ctx, 240) + QStringLiteral("\r\n")
        + Cnab::fill<bancoailos::TR>(bancoailos::kTraillerArquivo, ctx, 240);
}

// ---------------------------------------------------------------------------------------------
// Returns

void TVIRuBancoAilos::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    lerHeaderArquivo240(header);
    const QString nome = header.trimmed(73, 30);
    const QString cnpjcpf = SomenteNumeros(header.raw(19, 14));
    const QString conta = SomenteNumeros(header.raw(60, 11));
    ValidarDadosRetorno({}, {}, cnpjcpf);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setCNPJCPF(cnpjcpf);
    c.setConta(conta);
    c.setAgencia(SomenteNumeros(header.raw(53, 5)));
    c.Convenio = SomenteNumeros(header.trimmed(33, 20));
    c.setTipoInscricao(header.numberOr(18, 1, 0) == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

void TVIRuBancoAilos::LerSegmentoT240(TVIRuBancoClass& banco, const LineReader& l, TVIRuTitulo& t, int posicaoNossoNumero,
                                      int tamanhoNossoNumero)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    t.setCarteira(l.text(58, 1));
    if (const QDate d = l.date(74, 8); d.isValid())
        t.setVencimento(d);
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(l.text(posicaoNossoNumero, tamanhoNossoNumero));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = banco.CodOcorrenciaToTipo(int(l.numberOr(16, 2, 0)));
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString motivo = l.text(pos, 2);
        if (motivo.trimmed().isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(LerInteiro(motivo).value_or(0))));
    }
}

void TVIRuBancoAilos::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t) { LerSegmentoT240(*this, l, t, 38, 20); }

void TVIRuBancoAilos::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
{
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(78, 15);
    t.ValorOutrosCreditos = l.amount(108, 15);
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
}

void TVIRuBancoAilos::LerCabecalhoRetorno400(const QStringList& retorno)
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
    const QString codigo = header.text(41, 6);
    b.NumeroArquivo = int(header.numberOr(41, 6, 0));
    b.DataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, conta);
    c.Nome = nome;
    c.setAgencia(agencia);
    c.AgenciaDigito = digitoAgencia;
    c.setConta(conta);
    c.ContaDigito = digitoConta;
    c.CodigoCedente = codigo;
}

bool TVIRuBancoAilos::AbreTituloRetorno400(const LineReader& linha) { return linha.at(1) == QLatin1Char('7'); }

void TVIRuBancoAilos::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(39, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.setNossoNumero(l.text(64, 17));
    t.setCarteira(l.text(107, 2));
    const int codigo = int(l.numberOr(109, 2, 0));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = l.text(109, 2);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const int motivo = int(l.number(87, 2));
        t.MotivoRejeicaoComando.append(l.text(87, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
    lerDatasValores400(l, t);
    t.ValorRecebido = l.amount(306, 13);   // this bank's place for it
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (l.numberOr(176, 6, 0) != 0)
        t.DataCredito = l.date(176, 6);
}

QStringList TVIRuBancoAilos::ProblemasDeLayout()
{
    using Cnab::layoutProblems;
    return layoutProblems("header 400", 400, bancoailos::kHeader400)
        + layoutProblems("detalhe 400", 400, bancoailos::kDetalhe400)
        + layoutProblems("multa 400", 400, bancoailos::kMulta400)
        + layoutProblems("header de arquivo 240", 240, bancoailos::kHeaderArquivo)
        + layoutProblems("header de lote 240", 240, bancoailos::kHeaderLote)
        + layoutProblems("segmento P", 240, bancoailos::kInicioP, bancoailos::kSegmentoP)
        + layoutProblems("segmento Q", 240, bancoailos::kInicioQ, bancoailos::kSegmentoQ)
        + layoutProblems("segmento R", 240, bancoailos::kInicioR, bancoailos::kSegmentoR)
        + layoutProblems("segmento S", 240, bancoailos::kInicioS, bancoailos::kSegmentoS)
        + layoutProblems("trailer de lote", 240, bancoailos::kTraillerLote)
        + layoutProblems("trailer de arquivo", 240, bancoailos::kTraillerArquivo);
}

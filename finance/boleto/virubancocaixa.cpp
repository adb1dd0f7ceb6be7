#include "finance/boleto/virubancocaixa.h"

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

namespace bancocaixa {
namespace {

EVIRuBoleto carteiraInvalida()
{
    return EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
}

bool bancoEmite(const TVIRuTitulo& titulo) { return titulo.CarteiraEnvio != TVIRuCarteiraEnvio::tceCedente; }

}  // namespace
}  // namespace bancocaixa

TVIRuCaixaEconomica::TVIRuCaixaEconomica(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("Caixa Economica Federal");
    fpNumero = 104;
    fpTamanhoAgencia = 5;
    fpTamanhoMaximoNossoNum = 15;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
    fpCodigosMoraAceitos = QStringLiteral("123");
    fpOrientacoesBanco.clear();
    fpOrientacoesBanco.append(
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                       "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                       "Ouvidoria: 0800 725 7474 - ")
        + kEnderecoWeb);
}

QString TVIRuCaixaEconomica::GetLocalPagamento()
{
    return QStringLiteral("Preferencialmente nas Casas Lotéricas até o valor limite");
}

QString TVIRuCaixaEconomica::DefineAceiteSN(const TVIRuTitulo& titulo)
{
    return titulo.Aceite == TVIRuAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N");
}

// A beneficiary without an agency check digit is accepted.
bool TVIRuCaixaEconomica::CampoObrigatorio(TVIRuCampoObrigatorio campo)
{
    return campo != TVIRuCampoObrigatorio::AgenciaDV && TVIRuBancoClass::CampoObrigatorio(campo);
}

int TVIRuCaixaEconomica::CarteiraToModalidade(const QString& carteira, const TVIRuTitulo& titulo)
{
    int primeiro = 0;
    if (carteira == QLatin1String("RG"))
        primeiro = 1;
    else if (carteira == QLatin1String("SR"))
        primeiro = 2;
    else
        throw bancocaixa::carteiraInvalida();
    return primeiro * 10 + (bancocaixa::bancoEmite(titulo) ? 1 : 4);
}

QString TVIRuCaixaEconomica::MontarModalidade(const TVIRuTitulo& titulo)
{
    return QString::number(CarteiraToModalidade(titulo.Carteira(), titulo));
}

QString TVIRuCaixaEconomica::ModalidadeToCarteira(int modalidade)
{
    switch (modalidade) {
    case 11: case 14: return QStringLiteral("RG");
    case 21: case 24: return QStringLiteral("SR");
    default:
        throw EVIRuBoleto(QStringLiteral("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
    }
}

// A number longer than fifteen digits is refused: cut, it would name another title.
QString TVIRuCaixaEconomica::MontarNossoNumeroComModalidade(const TVIRuTitulo& titulo)
{
    const QString modalidade = MontarModalidade(titulo);
    const QString numero = SomenteNumeros(titulo.NossoNumero());
    if (numero.size() > 15)
        throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 15 dígitos para a Caixa: %1")
                              .arg(titulo.NossoNumero()));
    return modalidade + PadLeft(numero, 15, QLatin1Char('0'));
}

// The agency fills five places in the files; a longer one would name another agency.
void TVIRuCaixaEconomica::conferirAgencia()
{
    const QString agencia = SomenteNumeros(cedente().Agencia());
    if (agencia.size() > fpTamanhoAgencia)
        throw EVIRuBoleto(QStringLiteral("Agência deve ter até %1 dígitos para a Caixa: %2")
                              .arg(fpTamanhoAgencia)
                              .arg(cedente().Agencia()));
}

bool TVIRuCaixaEconomica::CodigoBeneficiarioSete() const
{
    return (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
}

// A code longer than its place is refused: cut, the slip would pay another beneficiary.
QString TVIRuCaixaEconomica::MontarCodigoBeneficiario()
{
    const int tamanho = CodigoBeneficiarioSete() ? 7 : 6;
    const QString codigo = cedente().CodigoCedente.trimmed();
    if (codigo.size() > tamanho || (!codigo.isEmpty() && !SoDigitos(codigo)))
        throw EVIRuBoleto(QStringLiteral("Código do beneficiário deve ter até %1 dígitos para a Caixa: %2")
                              .arg(tamanho)
                              .arg(codigo));
    return PadLeft(codigo, tamanho, QLatin1Char('0'));
}

// Weights 9 down to 2 from the right; the digit is the remainder, 10 giving 0.
QString TVIRuCaixaEconomica::digitoModulo11(const QString& digitos)
{
    const int resto = CalcDigito::SomaModulo11(digitos, 9, 2);
    return QString::number(resto == 10 ? 0 : resto);
}

QString TVIRuCaixaEconomica::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    return digitoModulo11(MontarNossoNumeroComModalidade(titulo));
}

QString TVIRuCaixaEconomica::CalcularDVCedente(const TVIRuTitulo&)
{
    return digitoModulo11(MontarCodigoBeneficiario());
}

// Beneficiary code (with its digit unless it has 7 digits), then the nosso número with the
// two modality digits interleaved, then the free field's own digit.
QString TVIRuCaixaEconomica::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const QString n = MontarNossoNumeroComModalidade(titulo);
    QString codigo = MontarCodigoBeneficiario();
    if (codigo.size() != 7)
        codigo += CalcularDVCedente(titulo);
    QString livre = codigo + n.mid(2, 3) + n.at(0) + n.mid(5, 3) + n.at(1) + n.mid(8, 9);
    return livre + digitoModulo11(livre);
}

QString TVIRuCaixaEconomica::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    return MontarNossoNumeroComModalidade(titulo) + QLatin1Char('-') + CalcularDigitoVerificador(titulo);
}

QString TVIRuCaixaEconomica::MontarCampoCodigoCedente(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    return UltimosCaracteres(c.Agencia(), 4) + QLatin1Char('/') + c.CodigoCedente + QLatin1Char('-')
        + CalcularDVCedente(titulo);
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancocaixa {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

QString inscricao(TVIRuPessoa p) { return p == TVIRuPessoa::pFisica ? QStringLiteral("1") : QStringLiteral("2"); }

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    QString codigo;   // MontarCodigoBeneficiario
    int numeroRemessa;
    int layoutArquivo;
    int layoutLote;
    bool homologacao;
    QDateTime agora;
};
using A2 = Arquivo240Ctx;

void inscricaoCedente(const A2& c, FieldSink& s) { s.text(inscricao(c.cedente->TipoInscricao())); }
void cnpjCedente(const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void agenciaCedente(const A2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void agenciaDigito(const A2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }
void codigoCedente(const A2& c, FieldSink& s) { s.text(c.codigo); }
void nomeCedente(const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }
void numeroRemessa(const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 8, "10400000"),
    Cnab::blanks<A2>(9, 9),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 14, Pic::N, cnpjCedente},
    Cnab::lit<A2>(33, 20, "00000000000000000000"),
    {53, 5, Pic::N, agenciaCedente},
    {58, 1, Pic::F, agenciaDigito},
    {59, 7, Pic::F, codigoCedente},
    Cnab::lit<A2>(66, 7, "0000000"),
    {73, 30, Pic::A, nomeCedente},
    Cnab::lit<A2>(103, 30, "CAIXA ECONOMICA FEDERAL"),
    Cnab::blanks<A2>(133, 10),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, numeroRemessa},
    {164, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.layoutArquivo); }},
    Cnab::lit<A2>(167, 5, "00000"),
    Cnab::blanks<A2>(172, 20),
    {192, 20, Pic::A, [](const A2& c, FieldSink& s) {
         s.text(c.homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO");
     }},
    Cnab::blanks<A2>(212, 29),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 13, "10400011R0100"),
    {14, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.layoutLote); }},
    Cnab::blanks<A2>(17, 1),
    {18, 1, Pic::A, inscricaoCedente},
    {19, 15, Pic::N, cnpjCedente},
    {34, 7, Pic::F, codigoCedente},
    Cnab::lit<A2>(41, 13, "0000000000000"),
    {54, 5, Pic::N, agenciaCedente},
    {59, 1, Pic::F, agenciaDigito},
    {60, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.codigo.size() == 6 ? c.codigo : QStringLiteral("000000")); }},
    Cnab::lit<A2>(66, 8, "00000000"),
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, numeroRemessa},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<A2>(200, 8, "00000000"),
    Cnab::blanks<A2>(208, 33),
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString codigo;
    QString modalidade;
    QString nossoNumero;   // fifteen digits
    QString movimento;
    bool layout50;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Segmento>
constexpr std::array<Field<S2>, 5> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R", "S"};
    constexpr int i = Segmento == 'P' ? 0 : Segmento == 'Q' ? 1 : Segmento == 'R' ? 2 : 3;
    return {{
        Cnab::lit<S2>(1, 8, "10400013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, kLetras[i]),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();
constexpr auto kInicioS = inicioSegmento<'S'>();

QString especie240(const QString& especie)
{
    static constexpr const char* kEspecies[] = {"CH",  "DM",  "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                                "NCI", "NCR", "NP",  "NPR", "TM", "TS", "NS", "RC", "FAT",
                                                "ND",  "AP",  "ME",  "PC",  "NF", "DD", "CPR"};
    const QString e = especie.trimmed().toUpper();
    for (int i = 0; i < int(std::size(kEspecies)); ++i) {
        if (e == QLatin1String(kEspecies[i]))
            return ZeroFill(i + 1, 2);
    }
    return QStringLiteral("99");
}

QString emissao(TVIRuResponEmissao r)
{
    switch (r) {
    case TVIRuResponEmissao::tbCliEmite: return QStringLiteral("20");
    case TVIRuResponEmissao::tbBancoEmite: return QStringLiteral("11");
    case TVIRuResponEmissao::tbBancoReemite: return QStringLiteral("41");
    case TVIRuResponEmissao::tbBancoNaoReemite: return QStringLiteral("50");
    case TVIRuResponEmissao::tbBancoPreEmite: return QStringLiteral("11");   // the bank prints it too
    }
    return QStringLiteral("20");
}

bool comJuros(const TVIRuTitulo& t) { return t.ValorMoraJuros > Currency(); }
bool comDesconto(const TVIRuTitulo& t) { return t.ValorDesconto > Currency(); }
bool comProtesto(const TVIRuTitulo& t) { return t.DataProtesto().isValid() && t.DiasDeProtesto() > 0; }
bool baixaAposVencimento(const TVIRuTitulo& t) { return t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento(); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }},
    {23, 1, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.cedente->AgenciaDigito); }},
    {24, 7, Pic::F, [](const S2& c, FieldSink& s) { s.text(c.codigo); }},
    Cnab::lit<S2>(31, 10, "0000000000"),
    {41, 2, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.modalidade); }},
    {43, 15, Pic::N, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    Cnab::lit<S2>(58, 3, "112"),
    {61, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(emissao(c.cedente->ResponEmissao)); }},
    {63, 11, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    Cnab::blanks<S2>(74, 4),
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 6, "000000"),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(especie240(c.titulo->EspecieDoc)); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N");
     }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const QString& mora = c.titulo->CodigoMora();
         s.text(mora.isEmpty() ? (comJuros(*c.titulo) ? u"1" : u"3") : QStringView(mora).left(1));
     }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) {
         s.date(comJuros(*c.titulo) ? c.titulo->DataMoraJuros : QDate());
     }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(comJuros(*c.titulo) ? c.titulo->ValorMoraJuros : Currency()); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(!comDesconto(t) ? u"0" : t.TipoDesconto == TVIRuTipoDesconto::tdPercentualAteDataInformada ? u"2" : u"1");
     }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(comDesconto(*c.titulo) ? c.titulo->DataDesconto : QDate()); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(comDesconto(*c.titulo) ? c.titulo->ValorDesconto : Currency()); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->SeuNumero.isEmpty() ? c.titulo->NumeroDocumento : c.titulo->SeuNumero);
     }},
    {221, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comProtesto(*c.titulo) ? u"1" : u"3"); }},
    {222, 2, Pic::N, [](const S2& c, FieldSink& s) { s.number(comProtesto(*c.titulo) ? c.titulo->DiasDeProtesto() : 0); }},
    {224, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         const bool baixa = !t.DataProtesto().isValid() || t.DataProtesto() <= t.Vencimento() || baixaAposVencimento(t);
         s.text(baixa ? u"1" : u"2");
     }},
    {225, 3, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(baixaAposVencimento(t) ? t.Vencimento().daysTo(t.DataBaixa) : 0);
     }},
    Cnab::lit<S2>(228, 12, "090000000000"),
    Cnab::blanks<S2>(240, 1),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const auto& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {129, 8, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const auto& a = c.titulo->Sacado.SacadoAvalista;
         s.text(a.NomeAvalista.isEmpty() ? u"0" : a.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1");
     }},
    {155, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {210, 3, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.layout50 ? u"" : u"000"); }},
    Cnab::blanks<S2>(213, 28),
};

bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }

constexpr Field<S2> kSegmentoR[] = {
    Cnab::lit<S2>(18, 48, "000000000000000000000000000000000000000000000000"),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(!comMulta(*c.titulo) ? u"0" : c.titulo->MultaValorFixo ? u"1" : u"2");
     }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(!comMulta(t) ? QDate() : t.DataMulta.isValid() ? t.DataMulta : t.Vencimento().addDays(1));
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(comMulta(*c.titulo) ? c.titulo->PercentualMulta : Currency()); }},
    Cnab::blanks<S2>(90, 10),
    {100, 80, Pic::A, [](const S2& c, FieldSink& s) { s.text(TVIRuCaixaEconomica::MontarMensagemSegmentoR(*c.titulo)); }},
    {180, 50, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Email); }},
    Cnab::blanks<S2>(230, 11),
};

constexpr Field<S2> kSegmentoS[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Verso ? u"2" : u"3"); }},
    {19, 200, Pic::A, [](const S2& c, FieldSink& s) { s.text(TVIRuCaixaEconomica::MontarMensagemSegmentoS(*c.titulo)); }},
    Cnab::blanks<S2>(219, 22),
};

struct Trailer240Ctx {
    int segmentos;
    int titulos;
    Currency total;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 8, "10400015"),
    Cnab::blanks<T2>(9, 9),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.segmentos + 2); }},
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.titulos); }},
    {30, 17, Pic::N, [](const T2& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::lit<T2>(47, 46, "0000000000000000000000000000000000000000000000"),
    Cnab::blanks<T2>(93, 148),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 8, "10499999"),
    Cnab::blanks<T2>(9, 9),
    Cnab::lit<T2>(18, 6, "000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.segmentos + 4); }},
    Cnab::blanks<T2>(30, 211),
};

const QString kFimDeLinha = QStringLiteral("\r\n");

}  // namespace
}  // namespace bancocaixa

QString TVIRuCaixaEconomica::MontarMensagemSegmentoR(const TVIRuTitulo& titulo)
{
    if (titulo.Mensagem.isEmpty())
        return QString(80, QLatin1Char(' '));
    return PadRight(titulo.Mensagem.value(0), 40) + PadRight(titulo.Mensagem.value(1), 40);
}

QString TVIRuCaixaEconomica::MontarMensagemSegmentoS(const TVIRuTitulo& titulo)
{
    QString texto;
    for (int i = 2; i < std::min<int>(int(titulo.Mensagem.size()), 7); ++i)
        texto += PadRight(titulo.Mensagem.at(i), 40);
    return PadRight(texto, 200);
}

// A new file starts its own count: a remittance abandoned halfway must not leak into the next.
QString TVIRuCaixaEconomica::GerarRegistroHeader240(int numeroRemessa)
{
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
    conferirAgencia();
    const bancocaixa::A2 ctx{&cedente(), MontarCodigoBeneficiario(), numeroRemessa, fpLayoutVersaoArquivo,
                             fpLayoutVersaoLote, boleto().Homologacao, QDateTime::currentDateTime()};
    return Cnab::fillLayers(ctx, 240, bancocaixa::kHeaderArquivo240) + bancocaixa::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancocaixa::kHeaderLote240);
}

QString TVIRuCaixaEconomica::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    bancocaixa::S2 ctx{&titulo, &cedente()};
    ctx.modalidade = MontarModalidade(titulo);
    ctx.codigo = MontarCodigoBeneficiario();
    ctx.nossoNumero = titulo.NossoNumero().trimmed().isEmpty() ? QString() : MontarNossoNumeroComModalidade(titulo).mid(2);
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.layout50 = fpLayoutVersaoArquivo == 50;

    // Built whole before the counters move: a refused field leaves the batch as it was.
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = fQtRegLote + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabela));
    };
    segmento(bancocaixa::kInicioP, bancocaixa::kSegmentoP);
    segmento(bancocaixa::kInicioQ, bancocaixa::kSegmentoQ);
    segmento(bancocaixa::kInicioR, bancocaixa::kSegmentoR);
    if (!titulo.Mensagem.isEmpty())
        segmento(bancocaixa::kInicioS, bancocaixa::kSegmentoS);
    fQtRegLote += int(segmentos.size());
    fValorTotalDocs += titulo.ValorDocumento();
    return segmentos.join(bancocaixa::kFimDeLinha);
}

QString TVIRuCaixaEconomica::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancocaixa::T2 ctx{fQtRegLote, int(std::max<qsizetype>(0, remessa.size() - 1)), fValorTotalDocs};
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
    conferirAgencia();
    return Cnab::fillLayers(ctx, 240, bancocaixa::kTrailerLote240) + bancocaixa::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancocaixa::kTrailerArquivo240);
}

namespace bancocaixa {
namespace {

using Comando = Cnab::Code<T, const char*>;
constexpr Comando kComandos[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "11"},
    {T::toRemessaAlterarJurosMora, "12"},
    {T::toRemessaDispensarJuros, "13"},
    {T::toRemessaAlterarMulta, "14"},
    {T::toRemessaDispensarMulta, "15"},
    {T::toRemessaAlterarDesconto, "16"},
    {T::toRemessaNaoConcederDesconto, "17"},
    {T::toRemessaAlterarValorAbatimento, "18"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31"},
    {T::toRemessaAlterarPrazoDevolucao, "31"},
    {T::toRemessaAlterarDadosRateioCredito, "33"},
    {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34"},
    {T::toRemessaAlterarDadosPagador, "37"},
    {T::toRemessaAlterarValorTitulo, "47"},
};

}  // namespace
}  // namespace bancocaixa

QString TVIRuCaixaEconomica::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(bancocaixa::kComandos, tipo).value_or(QStringLiteral("01"));
}

// Codes read back to their movement; 31 is the payer's name and address, 48 the minimum value.
TVIRuTipoOcorrencia TVIRuCaixaEconomica::CodOcorrenciaToTipoRemessa(int codigo)
{
    if (codigo == 48)
        return bancocaixa::T::toRemessaAlterarValorMinimo;
    for (const bancocaixa::Comando& c : bancocaixa::kComandos) {
        if (QLatin1String(c.value).toInt() == codigo)
            return c.key;
    }
    return bancocaixa::T::toRemessaRegistrar;
}


// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuCaixaEconomica::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    header.requireLength(240);
    const Cnab::LineReader lote(fpLoteRetorno240, 2);
    lote.requireLength(240);
    const QString nome = header.trimmed(73, 30);
    const QString agencia = header.trimmed(53, 5);
    const bool versao47 = header.raw(164, 3) == u"047";
    const QString conta = versao47 ? header.trimmed(59, 6) : header.trimmed(59, 5);
    const QString contaDigito = versao47 ? header.text(65, 1) : header.text(64, 1);
    const int numeroArquivo = int(header.number(158, 6));
    const QDate dataArquivo = lote.date(192, 8);
    const QDate dataCredito = lote.date(200, 8);
    auto pessoa = [](QChar tipo) { return tipo == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica; };
    c.setTipoInscricao(pessoa(header.at(18)));
    const QString cnpjcpf = c.TipoInscricao() == TVIRuPessoa::pJuridica ? UltimosCaracteres(lote.trimmed(19, 15), 14)
                                                                         : UltimosCaracteres(lote.trimmed(23, 11), 11);
    ValidarDadosRetorno(agencia, conta + contaDigito, cnpjcpf, true);
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    b.DataCreditoLanc = dataCredito;
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = contaDigito;
    c.CodigoCedente = conta + contaDigito;
    c.setTipoInscricao(pessoa(lote.at(18)));
}

void TVIRuCaixaEconomica::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    const QString codigo = l.text(16, 2);
    t.SeuNumero = l.trimmed(106, 25);
    t.NumeroDocumento = l.text(59, 11);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    switch (l.at(133).unicode()) {
    case u'0': t.Sacado.Pessoa = TVIRuPessoa::pOutras; break;
    case u'1': t.Sacado.Pessoa = TVIRuPessoa::pFisica; break;
    case u'2': t.Sacado.Pessoa = TVIRuPessoa::pJuridica; break;
    default: break;
    }
    t.Sacado.CNPJCPF = l.text(134, 15);
    t.Sacado.NomeSacado = l.text(149, 40);
    if (const QDate vencimento = l.date(74, 8); vencimento.isValid())
        t.setVencimento(vencimento);
    t.setValorDocumento(l.amount(82, 15));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.setNossoNumero(l.text(42, 15));
    const int modalidade = int(l.number(40, 2));
    t.setCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    const int motivo = int(l.number(214, 2));
    if (codigo == u"06" || codigo == u"09" || codigo == u"17") {
        t.CodigoLiquidacao = l.text(214, 2);
        t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(motivo);
        const qint64 forma = l.number(216, 2);
        t.Liquidacao.FormaPagto = forma == 1 ? QStringLiteral("Dinheiro") : forma == 2 ? QStringLiteral("Cheque") : QString();
    } else if ((codigo == u"02" || codigo == u"03" || codigo == u"26" || codigo == u"30") && motivo != 0) {
        t.MotivoRejeicaoComando.append(QString::number(motivo));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
    const int banco = int(l.number(97, 3));   // blank or zero: paid at Caixa
    t.Liquidacao.Banco = banco == 0 ? 104 : banco;
    t.Liquidacao.Agencia = l.text(100, 5);
    t.Liquidacao.Origem.clear();
}

void TVIRuCaixaEconomica::LerSegmentoURetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    const QChar segmento = l.at(14);
    if (segmento == QLatin1Char('U')) {
        t.ValorMoraJuros = l.amount(18, 15);
        t.ValorDesconto = l.amount(33, 15);
        t.ValorAbatimento = l.amount(48, 15);
        t.ValorIOF = l.amount(63, 15);
        t.ValorPago = l.amount(78, 15);
        t.ValorRecebido = l.amount(93, 15);
        t.ValorOutrasDespesas = l.amount(108, 15);
        t.ValorOutrosCreditos = l.amount(123, 15);
        if (l.number(138, 6) != 0)
            t.DataOcorrencia = l.date(138, 8);
        if (l.number(146, 6) != 0)
            t.DataCredito = l.date(146, 8);
    } else if (segmento == QLatin1Char('W')) {
        const int motivo = int(l.number(29, 2));
        t.MotivoRejeicaoComando.append(l.text(29, 2));
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(CodOcorrenciaToTipo(int(l.number(16, 2))), motivo));
    }
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancocaixa {
namespace {

using Tipo = Cnab::Code<int, T>;
using Texto = Cnab::Code<int, const char16_t*>;

struct Ocorrencia {
    int codigo;
    T tipo;
    const char16_t* descricao;   // null: the type has no code of its own
};

constexpr Ocorrencia kOcorrencias240[] = {
    {1, T::toRetornoSolicitacaoImpressaoTituloConfirmada, u"01-Solicitação de Impressão de Títulos Confirmada"},
    {2, T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, u"06-Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::toRetornoBaixado, u"09-Baixa"},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório"},
    {25, T::toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, T::toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {35, T::toRetornoConfirmacaoInclusaoBancoSacado, u"35-Confirmação de Inclusão Banco de Sacado"},
    {36, T::toRetornoConfirmacaoAlteracaoBancoSacado, u"36-Confirmação de Alteração Banco de Sacado"},
    {37, T::toRetornoConfirmacaoExclusaoBancoSacado, u"37-Confirmação de Exclusão Banco de Sacado"},
    {38, T::toRetornoEmissaoBloquetoBancoSacado, u"38-Emissão de Bloquetos de Banco de Sacado"},
    {39, T::toRetornoManutencaoSacadoRejeitada, u"39-Manutenção de Sacado Rejeitada"},
    {40, T::toRetornoEntradaTituloBancoSacadoRejeitada, u"40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, T::toRetornoManutencaoBancoSacadoRejeitada, u"41-Manutenção de Banco de Sacado Rejeitada"},
    {44, T::toRetornoBaixaOuLiquidacaoEstornada, u"44-Estorno de Baixa / Liquidação"},
    {45, T::toRetornoRecebimentoInstrucaoAlterarDados, u"45-Alteração de Dados"},
    {46, T::toRetornoLiquidadoOnLine, u"46-Liquidação On-line"},
    {47, T::toRetornoEstornoLiquidacaoOnLine, u"47-Estorno de Liquidação On-line"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, u"62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

constexpr Ocorrencia kOcorrencias400[] = {
    {1, T::toRetornoRegistroConfirmado, u"01-Entrada Confirmada"},
    {2, T::toRetornoBaixaManualConfirmada, u"02-Baixa Manual Confirmada"},
    {3, T::toRetornoAbatimentoConcedido, u"03-Abatimento Concedido"},
    {4, T::toRetornoAbatimentoCancelado, u"04-Abatimento Cancelado"},
    {5, T::toRetornoVencimentoAlterado, u"05-Vencimento Alterado"},
    {6, T::toRetornoAlteracaoUsoCedente, u"06-Uso da Empresa Alterado"},
    {7, T::toRetornoPrazoProtestoAlterado, u"07-Prazo de Protesto Alterado"},
    {8, T::toRetornoPrazoDevolucaoAlterado, u"08-Prazo de Devolução Alterado"},
    {9, T::toRetornoDadosAlterados, u"09-Alteração Confirmada"},
    {10, T::toRetornoAlteracaoReemissaoBloquetoConfirmada, u"10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, u"11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, T::toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, u"12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, T::toRetornoTituloEmSer, u"20-Em Ser"},
    {21, T::toRetornoLiquidado, u"21-Liquidação"},
    {22, T::toRetornoLiquidadoEmCartorio, u"22-Liquidação em Cartório"},
    {23, T::toRetornoBaixadoPorDevolucao, u"23-Baixa por Devolução"},
    {25, T::toRetornoBaixaPorProtesto, u"25-Baixa por Protesto"},
    {26, T::toRetornoEncaminhadoACartorio, u"26-Título Enviado para Cartório"},
    {27, T::toRetornoProtestoSustado, u"27-Sustação de Protesto"},
    {28, T::toRetornoEstornoProtesto, u"28-Estorno de Protesto"},
    {29, T::toRetornoProtestoOuSustacaoEstornado, u"29-Estorno de Sustação de Protesto"},
    {30, T::toRetornoRecebimentoInstrucaoAlterarDados, u"30-Alteração de Título"},
    {31, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, u"31-Tarifa sobre Título Vencido"},
    {32, T::toRetornoOutrasTarifasAlteracao, u"32-Outras Tarifas de Alteração"},
    {33, T::toRetornoEstornoBaixaLiquidacao, u"33-Estorno de Baixa / Liquidação"},
    {34, T::toRetornoDebitoTarifas, u"34-Tarifas Diversas"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, nullptr},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, nullptr},
    {53, T::toRetornoTituloDDARecusadoCIP, nullptr},
    {99, T::toRetornoRegistroRecusado, u"99-Rejeição do Título"},
};

// Motives 1 to 99 of a refused entry, instruction or change (240), in order.
constexpr const char16_t* kRejeicoes240[] = {
    u"01-Código do Banco Inválido", u"02-Código do Registro Inválido", u"03-Código do Segmento Inválido",
    u"04-Código do Movimento não Permitido p/ Carteira", u"05-Código do Movimento Inválido",
    u"06-Tipo Número Inscrição Cedente Inválido", u"07-Agencia/Conta/DV Inválidos", u"08-Nosso Número Inválido",
    u"09-Nosso Número Duplicado", u"10-Carteira Inválida", u"11-Data de Geração Inválida",
    u"12-Tipo de Documento Inválido", u"13-Identif. Da Emissão do Bloqueto Inválida",
    u"14-Identif. Da Distribuição do Bloqueto Inválida", u"15-Características Cobrança Incompatíveis",
    u"16-Data de Vencimento Inválida", u"17-Data de Vencimento Anterior a Data de Emissão",
    u"18-Vencimento fora do prazo de operação", u"19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias",
    u"20-Valor do Título Inválido", u"21-Espécie do Título Inválida", u"22-Espécie do Título Não Permitida para a Carteira",
    u"23-Aceite Inválido", u"24-Data da Emissão Inválida", u"25-Data da Emissão Posterior a Data de Entrada",
    u"26-Código de Juros de Mora Inválido", u"27-Valor/Taxa de Juros de Mora Inválido", u"28-Código do Desconto Inválido",
    u"29-Valor do Desconto Maior ou Igual ao Valor do Título", u"30-Desconto a Conceder Não Confere",
    u"31-Concessão de Desconto - Já Existe Desconto Anterior", u"32-Valor do IOF Inválido",
    u"33-Valor do Abatimento Inválido", u"34-Valor do Abatimento Maior ou Igual ao Valor do Título",
    u"35-Valor Abatimento a Conceder Não Confere", u"36-Concessão de Abatimento - Já Existe Abatimento Anterior",
    u"37-Código para Protesto Inválido", u"38-Prazo para Protesto Inválido",
    u"39-Pedido de Protesto Não Permitido para o Título", u"40-Título com Ordem de Protesto Emitida",
    u"41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto", u"42-Código para Baixa/Devolução Inválido",
    u"43-Prazo para Baixa/Devolução Inválido", u"44-Código da Moeda Inválido", u"45-Nome do Sacado Não Informado",
    u"46-Tipo/Número de Inscrição do Sacado Inválidos", u"47-Endereço do Sacado Não Informado", u"48-CEP Inválido",
    u"49-CEP Sem Praça de Cobrança (Não Localizado)", u"50-CEP Referente a um Banco Correspondente",
    u"51-CEP incompatível com a Unidade da Federação", u"52-Unidade da Federação Inválida",
    u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos", u"54-Sacador/Avalista Não Informado",
    u"55-Nosso número no Banco Correspondente Não Informado", u"56-Código do Banco Correspondente Não Informado",
    u"57-Código da Multa Inválido", u"58-Data da Multa Inválida", u"59-Valor/Percentual da Multa Inválido",
    u"60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n\"Cedente não cadastrado\" ou\r\n"
    u"\"Agência Cedente não cadastrada ou desativada\"",
    u"61-Alteração da Agência Cobradora/DV Inválida", u"62-Tipo de Impressão Inválido",
    u"63-Entrada para Título já Cadastrado", u"64-Entrada Inválida para Cobrança Caucionada",
    u"65-CEP do Sacado não encontrado", u"66-Agencia Cobradora não encontrada", u"67-Agencia Cedente não encontrada",
    u"68-Movimentação inválida para título", u"69-Alteração de dados inválida", u"70-Apelido do cliente não cadastrado",
    u"71-Erro na composição do arquivo", u"72-Lote de serviço inválido", u"73-Código do Cedente inválido",
    u"74-Cedente não pertencente a Cobrança Eletrônica", u"75-Nome da Empresa inválido", u"76-Nome do Banco inválido",
    u"77-Código da Remessa inválido", u"78-Data/Hora Geração do arquivo inválida",
    u"79-Número Sequencial do arquivo inválido", u"80-Versão do Lay out do arquivo inválido",
    u"81-Literal REMESSA-TESTE - Válido só p/ fase testes", u"82-Literal REMESSA-TESTE - Obrigatório p/ fase testes",
    u"83-Tp Número Inscrição Empresa inválido", u"84-Tipo de Operação inválido", u"85-Tipo de serviço inválido",
    u"86-Forma de lançamento inválido", u"87-Número da remessa inválido",
    u"88-Número da remessa menor/igual remessa anterior", u"89-Lote de serviço divergente",
    u"90-Número sequencial do registro inválido", u"91-Erro seq de segmento do registro detalhe",
    u"92-Cod movto divergente entre grupo de segm", u"93-Qtde registros no lote inválido",
    u"94-Qtde registros no lote divergente", u"95-Qtde lotes no arquivo inválido", u"96-Qtde lotes no arquivo divergente",
    u"97-Qtde registros no arquivo inválido", u"98-Qtde registros no arquivo divergente", u"99-Código de DDD inválido",
};
static_assert(std::size(kRejeicoes240) == 99);

// Settlement channels; the 240 motives of a settlement or write-off are these, led by the code.
constexpr Texto kCanais240[] = {
    {2, u"Casa Lotérica"},
    {3, u"Agências CAIXA"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Internet Banking"},
    {7, u"Correspondente Bancário"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente via Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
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
    {12, u"12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Banco de Sacados"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, u"18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, u"19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, u"20-Emissão de Bloqueto Padrão CAIXA"},
    {21, u"21-Emissão de Bloqueto/Carnê"},
    {31, u"31-Emissão de Aviso de Vencido"},
    {42, u"42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, u"45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

constexpr Texto kCanais400[] = {
    {2, u"02-Unidade Lotérica"},
    {3, u"03-Agências CAIXA"},
    {4, u"04-Compensação Eletrônica"},
    {6, u"06-Internet Banking"},
    {7, u"07-Correspondente CAIXAqui"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente via Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
};

// Motives 1 to 71 of a refused title (400), in order.
constexpr const char16_t* kRejeicoes400[] = {
    u"Remessa sem registro tipo 0", u"Identificação inválida da Empresa na CAIXA", u"Número Inválido da Remessa",
    u"Beneficiário não pertence a Cobrança Eletrônica", u"Código da Remessa Inválido", u"Literal da Remessa Inválido",
    u"Código de Serviço Inválido", u"Literal de Serviço Inválido", u"Código do Banco Inválido", u"Nome do Banco Inválido",
    u"Data de gravação Inválida", u"Número de Remessa já Processada", u"Tipo de registro esperado Inválido",
    u"Tipo de Ocorrência Inválido", u"Literal Remessa Inválida para fase de Testes",
    u"Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1",
    u"Identificação na CAIXA inválida (Nosso Número)", u"Código da Carteira inválido",
    u"Número seqüencial do Registro Inválido", u"Tipo de Inscrição da empresa Inválido",
    u"Número de Inscrição da empresa Inválido", u"Literal REM.TST válida somente para a fase de Testes",
    u"Taxa de Comissão de Permanência Inválida", u"Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)",
    u"Dígito do Nosso Número não confere", u"Data de vencimento inválida", u"Valor do título inválido",
    u"Espécie de título Inválida", u"Código de Aceite Inválido", u"Data de emissão do título inválida",
    u"Instrução de Cobrança 1 Inválida", u"Instrução de Cobrança 2 Inválida", u"Instrução de Cobrança 3 Inválida",
    u"Valor de Juros Inválido", u"Data do Desconto Inválida", u"Valor do Desconto Inválido", u"Valor do IOF Inválido",
    u"Valor do Abatimento Inválido", u"Tipo de Inscrição do Pagador Inválido", u"Número de Inscrição do Pagador Inválido",
    u"Número de Inscrição do Pagador obrigatório", u"Nome do Pagador obrigatório", u"Endereço do Pagador obrigatório",
    u"CEP do Pagador Inválido", u"Cidade do Pagador obrigatório", u"Estado do Pagador obrigatório",
    u"Data da multa inválida", u"Valor da multa inválido", u"Prazo de protesto/devolução inválido",
    u"Prazo do protesto inválido", u"Prazo de devolução inválido", u"Moeda inválida", u"“USO DA EMPRESA” obrigatório",
    u"Remessa sem registro tipo 9", u"Solicitacao nao permitida para titulo incluido somente para protesto",
    u"Identificacao inválida da empresa na CAIXA", u"Identificacao inválida da empresa na CAIXA",
    u"Identificacao inválida da empresa na CAIXA", u"Identificacao inválida da empresa na CAIXA",
    u"Identificação da emissão do bloqueto inválida", u"Tipo de entrega inválido", u"Modalidade do titulo inválida",
    u"Forma de entrega de bloq.inválida para emis. banco", u"Forma de entrega de bloq.inválida para emis.cedente",
    u"Forma de emissao de bloqueto inválida", u"E-mail inválido", u"Número do DDD do celular do sacado inválido",
    u"Número do celular do sacado inválido", u"Tipo de mensagem de envio SMS inválido", u"Envio de sms do cedente inválido",
    u"Reenvio de SMS diferente de SMS ou SMS e postagem inválido",
};
static_assert(std::size(kRejeicoes400) == 71);

constexpr Texto kTarifaVencidos400[] = {
    {1, u"01-Entrada de Título"},
    {2, u"02-Pedido de Baixa"},
    {3, u"03-Concessão de Abatimento"},
    {4, u"04-Cancelamento de Abatimento"},
    {5, u"05-Alteração de Vencimento"},
    {6, u"06-Alteração do uso da Empresa"},
    {7, u"07-Alteração do Prazo de Protesto"},
    {8, u"08-Alteração do Prazo de Devolução"},
    {9, u"09-Alteração de outros dados"},
    {10, u"10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, u"11-Alteração da opção de Protesto para Devolução"},
    {12, u"12-Alteração da opção de Devolução para Protesto"},
};

template <std::size_t N>
QString daLista(const char16_t* const (&lista)[N], int motivo)
{
    return motivo >= 1 && motivo <= int(N) ? QString::fromUtf16(lista[motivo - 1]) : QString();
}

QString outrosMotivos(int motivo) { return ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos"); }

}  // namespace
}  // namespace bancocaixa

QString TVIRuCaixaEconomica::CodigoLiquidacao_Descricao(int codigo)
{
    return Cnab::lookup(bancocaixa::kCanais240, codigo).value_or(QString());
}

namespace bancocaixa {
namespace {

std::span<const Ocorrencia> ocorrencias(TVIRuLayoutRemessa layout)
{
    if (layout == TVIRuLayoutRemessa::c240)
        return kOcorrencias240;
    return kOcorrencias400;
}

}  // namespace
}  // namespace bancocaixa

TVIRuTipoOcorrencia TVIRuCaixaEconomica::CodOcorrenciaToTipo(int codigo)
{
    for (const bancocaixa::Ocorrencia& o : bancocaixa::ocorrencias(layout())) {
        if (o.codigo == codigo)
            return o.tipo;
    }
    return bancocaixa::T::toTipoOcorrenciaNenhum;
}

QString TVIRuCaixaEconomica::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    for (const bancocaixa::Ocorrencia& o : bancocaixa::ocorrencias(layout())) {
        if (o.tipo == tipo && o.descricao)
            return ZeroFill(o.codigo, 2);
    }
    return {};
}

QString TVIRuCaixaEconomica::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    for (const bancocaixa::Ocorrencia& o : bancocaixa::ocorrencias(layout())) {
        if (o.codigo == codigo && o.descricao)
            return QString::fromUtf16(o.descricao);
    }
    return {};
}

QString TVIRuCaixaEconomica::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    if (layout() == TVIRuLayoutRemessa::c240) {
        switch (tipo) {
            case bancocaixa::T::toRetornoAlteracaoOutrosDadosRejeitada:
            case bancocaixa::T::toRetornoInstrucaoRejeitada:
            case bancocaixa::T::toRetornoRegistroConfirmado:
            case bancocaixa::T::toRetornoRegistroRecusado: {
                const QString texto = bancocaixa::daLista(bancocaixa::kRejeicoes240, motivo);
                return texto.isEmpty() ? bancocaixa::outrosMotivos(motivo) : texto;
            }
            case bancocaixa::T::toRetornoBaixado:
            case bancocaixa::T::toRetornoLiquidado:
                if (const auto canal = Cnab::lookup(bancocaixa::kCanais240, motivo))
                    return ZeroFill(motivo, 2) + QLatin1Char('-') + *canal;
                return bancocaixa::outrosMotivos(motivo);
            case bancocaixa::T::toRetornoDebitoTarifas:
                return Cnab::lookup(bancocaixa::kTarifas240, motivo).value_or(bancocaixa::outrosMotivos(motivo));
            default:
                return {};
        }
    }
    switch (tipo) {
        case bancocaixa::T::toRetornoBaixado:
        case bancocaixa::T::toRetornoLiquidado:
            return Cnab::lookup(bancocaixa::kCanais400, motivo).value_or(bancocaixa::outrosMotivos(motivo));
        case bancocaixa::T::toRetornoRegistroRecusado:
            return bancocaixa::daLista(bancocaixa::kRejeicoes400, motivo);
        case bancocaixa::T::toRetornoTarifaDeManutencaoDeTitulosVencidos:
            return Cnab::lookup(bancocaixa::kTarifaVencidos400, motivo).value_or(QString());
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancocaixa {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QString codigo;
    bool sete;
    int numeroRemessa;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 11, "01REMESSA01"),
    Cnab::lit<H4>(12, 15, "COBRANCA"),
    {27, 4, Pic::A, [](const H4& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Agencia(), 4)); }},
    {31, 7, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.codigo); }},
    Cnab::blanks<H4>(38, 9),
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 3, "104"),
    Cnab::lit<H4>(80, 15, "C ECON FEDERAL"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    {101, 3, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.sete ? u"007" : u""); }},
    Cnab::blanks<H4>(104, 286),
    {390, 5, Pic::N, [](const H4& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString codigo;
    bool sete;
    QString modalidade;
    QString nossoNumero;
    QDate dataJuros;
    QDate dataMulta;
    QString ocorrencia;
    QString especie;
    QString emissao;
    QString codigoDesconto;
    QString dataDesconto;   // ddmmyy, "777777" or zeros
    QString dias;
    int sequencia = 0;
};
using D4 = Detalhe400Ctx;

QString tipoPessoa400(TVIRuPessoa p) { return p == TVIRuPessoa::pFisica ? QStringLiteral("01") : QStringLiteral("02"); }
QString agencia4(const TVIRuCedente& c) { return UltimosCaracteres(SomenteNumeros(c.Agencia()), 4); }

void tipoCedente4(const D4& c, FieldSink& s) { s.text(tipoPessoa400(c.cedente->TipoInscricao())); }
void cnpjCedente4(const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }
void modalidade4(const D4& c, FieldSink& s) { s.text(c.modalidade); }
void nossoNumero4(const D4& c, FieldSink& s) { s.text(c.nossoNumero); }
void ocorrencia4(const D4& c, FieldSink& s) { s.text(c.ocorrencia); }
void sequencia4(const D4& c, FieldSink& s) { s.number(c.sequencia); }

// The fine as an amount: the percentage of the document's value, in cents (half up).
qint64 multaCentavos(const TVIRuTitulo& t)
{
    if (t.PercentualMulta <= Currency())
        return 0;
    return (EmCentavos(t.ValorDocumento()) * EscalaPar(t.PercentualMulta, 2) + 5000) / 10000;
}

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, tipoCedente4},
    {4, 14, Pic::N, cnpjCedente4},
    {18, 10, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.sete ? QStringLiteral("000") + c.codigo : agencia4(*c.cedente) + c.codigo);
     }},
    {28, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.emissao); }},
    Cnab::lit<D4>(30, 2, "00"),
    {32, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {57, 2, Pic::Z, modalidade4},
    {59, 15, Pic::N, nossoNumero4},
    Cnab::blanks<D4>(74, 4),
    {78, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.dataJuros); }},
    {84, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    Cnab::blanks<D4>(85, 22),
    Cnab::lit<D4>(107, 2, "01"),
    {109, 2, Pic::A, ocorrencia4},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<D4>(140, 8, "10400000"),
    {148, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    {150, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1); }},
    {159, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.dataDesconto); }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(tipoPessoa400(c.titulo->Sacado.Pessoa)); }},
    {221, 14, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         const auto& p = c.titulo->Sacado;
         s.text(p.Logradouro.trimmed() + QStringLiteral(", ") + p.Numero.trimmed() + QLatin1Char(' ') + p.Complemento.trimmed());
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::N, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {352, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.dataMulta); }},
    {358, 10, Pic::N, [](const D4& c, FieldSink& s) { s.number(multaCentavos(*c.titulo)); }},
    {368, 22, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    {390, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao3); }},
    {392, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.dias); }},
    Cnab::lit<D4>(394, 1, "1"),
    {395, 6, Pic::N, sequencia4},
};

template <int linha>
void mensagem4(const D4& c, FieldSink& s)
{
    s.text(c.titulo->Mensagem.value(linha));
}

constexpr Field<D4> kMensagem400[] = {
    Cnab::lit<D4>(1, 1, "2"),
    {2, 2, Pic::A, tipoCedente4},
    {4, 14, Pic::N, cnpjCedente4},
    {18, 4, Pic::A, [](const D4& c, FieldSink& s) { s.text(agencia4(*c.cedente)); }},
    {22, 7, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.codigo); }},
    Cnab::blanks<D4>(29, 28),
    {57, 2, Pic::Z, modalidade4},
    {59, 15, Pic::N, nossoNumero4},
    Cnab::blanks<D4>(74, 33),
    Cnab::lit<D4>(107, 2, "01"),
    {109, 2, Pic::A, ocorrencia4},
    Cnab::blanks<D4>(111, 29),
    Cnab::lit<D4>(140, 3, "104"),
    {143, 40, Pic::A, mensagem4<0>},
    {183, 40, Pic::A, mensagem4<1>},
    {223, 40, Pic::A, mensagem4<2>},
    {263, 40, Pic::A, mensagem4<3>},
    {303, 40, Pic::A, mensagem4<4>},
    {343, 40, Pic::A, mensagem4<5>},
    Cnab::blanks<D4>(383, 12),
    {395, 6, Pic::N, sequencia4},
};

struct Trailer400Ctx {
    int sequencia;
};
using T4 = Trailer400Ctx;

constexpr Field<T4> kTrailer400[] = {
    Cnab::lit<T4>(1, 1, "9"),
    Cnab::blanks<T4>(2, 393),
    {395, 6, Pic::N, [](const T4& c, FieldSink& s) { s.number(c.sequencia); }},
};

template <class Ctx, std::size_t N>
QString registro400(const Field<Ctx> (&tabela)[N], const Ctx& ctx)
{
    QString linha = Cnab::fill<Ctx>(tabela, ctx, 400);
    UpperAscii(linha);
    return linha;
}

QString ocorrencia400(T tipo)
{
    static constexpr Cnab::Code<T, const char*> kOcorrencias[] = {
        {T::toRemessaBaixar, "02"},
        {T::toRemessaConcederAbatimento, "03"},
        {T::toRemessaCancelarAbatimento, "04"},
        {T::toRemessaAlterarVencimento, "05"},
        {T::toRemessaAlterarUsoEmpresa, "06"},
        {T::toRemessaAlterarPrazoProtesto, "07"},
        {T::toRemessaAlterarPrazoDevolucao, "08"},
        {T::toRemessaAlterarOutrosDados, "09"},
        {T::toRemessaAlterarDadosEmissaoBloqueto, "10"},
        {T::toRemessaAlterarProtestoDevolucao, "11"},
        {T::toRemessaAlterarDevolucaoProtesto, "12"},
        {T::toRemessaAlterarValorTitulo, "13"},
    };
    return Cnab::lookup(kOcorrencias, tipo).value_or(QStringLiteral("01"));
}

QString especie400(const QString& especie)
{
    static constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"DS", "03"}, {"NS", "05"}, {"LC", "06"}, {"OU", "09"}};
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return QStringLiteral("00");
}

QString codigoDesconto400(TVIRuTipoDesconto tipo)
{
    using D = TVIRuTipoDesconto;
    switch (tipo) {
    case D::tdPercentualAteDataInformada: return QStringLiteral("2");
    case D::tdValorAntecipacaoDiaCorrido: return QStringLiteral("3");
    case D::tdValorAntecipacaoDiaUtil: return QStringLiteral("4");
    case D::tdPercentualSobreValorNominalDiaCorrido: return QStringLiteral("5");
    case D::tdPercentualSobreValorNominalDiaUtil: return QStringLiteral("6");
    default: return QStringLiteral("1");
    }
}

}  // namespace
}  // namespace bancocaixa

void TVIRuCaixaEconomica::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa)
{
    conferirAgencia();
    const bancocaixa::H4 ctx{&cedente(), MontarCodigoBeneficiario(), CodigoBeneficiarioSete(), numeroRemessa,
                             QDate::currentDate()};
    remessa.append(bancocaixa::registro400(bancocaixa::kHeader400, ctx));
}

void TVIRuCaixaEconomica::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancocaixa::D4 ctx{&titulo, &cedente()};
    ctx.modalidade = MontarModalidade(titulo);
    ctx.nossoNumero = ctx.modalidade == u"11" ? QString() : MontarNossoNumeroComModalidade(titulo).mid(2);
    ctx.codigo = MontarCodigoBeneficiario();
    ctx.sete = CodigoBeneficiarioSete();
    if (titulo.ValorMoraJuros > Currency() && titulo.DataMoraJuros.isValid())
        ctx.dataJuros = titulo.DataMoraJuros;
    if (titulo.PercentualMulta > Currency())
        ctx.dataMulta = titulo.DataMulta.isValid() ? titulo.DataMulta : ctx.dataJuros;
    ctx.ocorrencia = bancocaixa::ocorrencia400(titulo.OcorrenciaOriginal.Tipo);
    ctx.especie = bancocaixa::especie400(titulo.EspecieDoc);
    ctx.emissao = cedente().ResponEmissao == TVIRuResponEmissao::tbCliEmite ? QStringLiteral("20") : QStringLiteral("11");
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento();
    if (titulo.ValorDesconto > Currency()) {
        ctx.dataDesconto = titulo.DataDesconto > QDate(2000, 1, 1) ? FormataData(titulo.DataDesconto, u"ddmmyy")
                                                                   : QStringLiteral("777777");
        ctx.codigoDesconto = bancocaixa::codigoDesconto400(titulo.TipoDesconto);
    } else {
        ctx.dataDesconto = QStringLiteral("000000");
        ctx.codigoDesconto = QStringLiteral("0");
    }
    // Days to protest or write-off; more than 99 would not fit and is refused by the field.
    qint64 dias = 99;
    if (protesto)
        dias = titulo.Vencimento().daysTo(titulo.DataProtesto());
    else if (titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento())
        dias = titulo.Vencimento().daysTo(titulo.DataBaixa);
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Prazo de protesto ou baixa acima de 99 dias: %1").arg(dias));
    ctx.dias = ZeroFill(dias, 2);

    // The title's records are built whole before any reaches the file.
    const QString instrucao1 = titulo.Instrucao1;
    const QString instrucao2 = titulo.Instrucao2;
    titulo.Instrucao1 = protesto ? QStringLiteral("01") : QStringLiteral("02");
    titulo.Instrucao2 = QStringLiteral("00");
    QStringList linhas;
    try {
        ctx.sequencia = int(remessa.size()) + 1;
        linhas.append(bancocaixa::registro400(bancocaixa::kDetalhe400, ctx));
        if (!titulo.Mensagem.isEmpty()) {
            ctx.sequencia = int(remessa.size()) + 2;
            linhas.append(bancocaixa::registro400(bancocaixa::kMensagem400, ctx));
        }
    } catch (...) {
        titulo.Instrucao1 = instrucao1;
        titulo.Instrucao2 = instrucao2;
        throw;
    }
    remessa.append(linhas);
}

void TVIRuCaixaEconomica::GerarRegistroTrailler400(QStringList& remessa)
{
    remessa.append(bancocaixa::registro400(bancocaixa::kTrailer400, bancocaixa::T4{int(remessa.size()) + 1}));
}

QStringList TVIRuCaixaEconomica::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancocaixa::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancocaixa::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancocaixa::kInicioP, bancocaixa::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancocaixa::kInicioQ, bancocaixa::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancocaixa::kInicioR, bancocaixa::kSegmentoR);
    p += Cnab::layoutProblems("segmento S", 240, bancocaixa::kInicioS, bancocaixa::kSegmentoS);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancocaixa::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancocaixa::kTrailerArquivo240);
    p += Cnab::layoutProblems("header 400", 400, bancocaixa::kHeader400);
    p += Cnab::layoutProblems("detalhe 400 tipo 1", 400, bancocaixa::kDetalhe400);
    p += Cnab::layoutProblems("mensagens 400 tipo 2", 400, bancocaixa::kMensagem400);
    p += Cnab::layoutProblems("trailer 400", 400, bancocaixa::kTrailer400);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuCaixaEconomica::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    fpTamanhoMaximoNossoNum = 15;
    const Cnab::LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QString agencia = header.text(27, 4);
    const QString codigo = header.trimmed(31, 7);
    const int numeroArquivo = int(header.number(390, 5));
    const QDate dataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, codigo, {}, true);
    b.NumeroArquivo = numeroArquivo;
    if (dataArquivo.isValid())
        b.DataArquivo = dataArquivo;
    if (b.LeCedenteRetorno) {
        c.Nome = nome;
        c.setAgencia(agencia);
        c.CodigoCedente = codigo;
    }
}

bool TVIRuCaixaEconomica::AbreTituloRetorno400(const Cnab::LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1') || linha.at(1) == QLatin1Char('7');
}

void TVIRuCaixaEconomica::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    auto data = [&](int inicio, QDate& destino) {
        if (const QDate d = l.date(inicio, 6); d.isValid())
            destino = d;
    };
    t.SeuNumero = l.text(32, 25);
    t.NumeroDocumento = l.text(117, 10);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    data(111, t.DataOcorrencia);
    if (const QDate v = l.date(147, 6); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    const int modalidade = int(l.number(57, 2));
    t.setCarteira(modalidade != 0 ? ModalidadeToCarteira(modalidade) : QString());
    l.number(59, 15);   // a nosso número with letters is refused, not read as another
    t.setNossoNumero(l.text(59, 15));
    t.ValorDespesaCobranca = l.amount(176, 13);
    data(294, t.DataCredito);
    if (t.OcorrenciaOriginal.Tipo == bancocaixa::T::toRetornoRegistroRecusado) {
        if (const int motivo = int(l.number(80, 2)); motivo != 0) {
            t.MotivoRejeicaoComando.append(QString::number(motivo));
            t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
        }
    }
}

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

namespace {

EVIRuBoleto carteiraInvalida()
{
    return EVIRuBoleto(QStringLiteral("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""));
}

bool bancoEmite(const TVIRuTitulo& titulo) { return titulo.CarteiraEnvio != TVIRuCarteiraEnvio::tceCedente; }

}  // namespace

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
        throw carteiraInvalida();
    return primeiro * 10 + (bancoEmite(titulo) ? 1 : 4);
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

// A code longer than its place is refused: cut, the slip would pay another beneficiary.
QString TVIRuCaixaEconomica::MontarCodigoBeneficiario()
{
    const bool sete = (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
    const int tamanho = sete ? 7 : 6;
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

template <class Ctx, class... Tabelas>
QString registro240(const Ctx& ctx, const Tabelas&... tabelas)
{
    QString linha = Cnab::linhaEmBranco(240);
    (Cnab::fillInto<Ctx>(linha, std::span<const Field<Ctx>>(tabelas), ctx), ...);
    return linha;
}

const QString kFimDeLinha = QStringLiteral("\r\n");

}  // namespace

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

QString TVIRuCaixaEconomica::GerarRegistroHeader240(int numeroRemessa)
{
    const A2 ctx{&cedente(), MontarCodigoBeneficiario(), numeroRemessa, fpLayoutVersaoArquivo,
                 fpLayoutVersaoLote, boleto().Homologacao, QDateTime::currentDateTime()};
    return registro240(ctx, kHeaderArquivo240) + kFimDeLinha + registro240(ctx, kHeaderLote240);
}

QString TVIRuCaixaEconomica::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    S2 ctx{&titulo, &cedente()};
    ctx.modalidade = MontarModalidade(titulo);
    ctx.codigo = MontarCodigoBeneficiario();
    ctx.nossoNumero = titulo.NossoNumero().trimmed().isEmpty() ? QString() : MontarNossoNumeroComModalidade(titulo).mid(2);
    ctx.movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.layout50 = fpLayoutVersaoArquivo == 50;

    // Built whole before the counters move: a refused field leaves the batch as it was.
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = fQtRegLote + int(segmentos.size()) + 1;
        segmentos.append(registro240(ctx, inicio, tabela));
    };
    segmento(kInicioP, kSegmentoP);
    segmento(kInicioQ, kSegmentoQ);
    segmento(kInicioR, kSegmentoR);
    if (!titulo.Mensagem.isEmpty())
        segmento(kInicioS, kSegmentoS);
    fQtRegLote += int(segmentos.size());
    fValorTotalDocs += titulo.ValorDocumento();
    return segmentos.join(kFimDeLinha);
}

QString TVIRuCaixaEconomica::GerarRegistroTrailler240(const QStringList& remessa)
{
    const T2 ctx{fQtRegLote, int(std::max<qsizetype>(0, remessa.size() - 1)), fValorTotalDocs};
    fQtRegLote = 0;
    fValorTotalDocs = Currency();
    return registro240(ctx, kTrailerLote240) + kFimDeLinha + registro240(ctx, kTrailerArquivo240);
}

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

QString TVIRuCaixaEconomica::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    return Cnab::lookup(kComandos, tipo).value_or(QStringLiteral("01"));
}

// Codes read back to their movement; 31 is the payer's name and address, 48 the minimum value.
TVIRuTipoOcorrencia TVIRuCaixaEconomica::CodOcorrenciaToTipoRemessa(int codigo)
{
    if (codigo == 48)
        return T::toRemessaAlterarValorMinimo;
    for (const Comando& c : kComandos) {
        if (QLatin1String(c.value).toInt() == codigo)
            return c.key;
    }
    return T::toRemessaRegistrar;
}

QStringList TVIRuCaixaEconomica::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header de arquivo 240", 240, kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, kInicioP, kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, kInicioQ, kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, kInicioR, kSegmentoR);
    p += Cnab::layoutProblems("segmento S", 240, kInicioS, kSegmentoS);
    p += Cnab::layoutProblems("trailer de lote 240", 240, kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, kTrailerArquivo240);
    return p;
}

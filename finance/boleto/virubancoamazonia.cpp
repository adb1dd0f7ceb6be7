#include "finance/boleto/virubancoamazonia.h"

#include "core/texts.h"
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/virucedente.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <array>

using namespace BoletoTexto;

namespace bancoamazonia {
namespace {

const QString kCarteira001 = QStringLiteral("001");

// Weights 7, 8, 9, 2 ... 9 on the first eleven characters from the left; a blank counts 0.
int restoModulo11(const QString& s)
{
    static constexpr int kPesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11 && i < s.size(); ++i) {
        if (s.at(i).isDigit())
            soma += (s.at(i).unicode() - '0') * kPesos[i];
    }
    return soma % 11;
}

}  // namespace
}  // namespace bancoamazonia

TVIRuBancoAmazonia::TVIRuBancoAmazonia(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 5;
    fpNome = QStringLiteral("Banco da Amazônia");
    fpNumero = 3;
    fpTamanhoMaximoNossoNum = 16;
    fpTamanhoConta = 7;
    fpTamanhoAgencia = 3;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

int TVIRuBancoAmazonia::CalcularTamMaximoNossoNumero(const QString& carteira, const QString&, const QString&)
{
    const QString& convenio = cedente().Convenio;
    if (convenio.isEmpty())
        throw EVIRuBoleto(QStringLiteral("Banco da Amazonia requer que o número do convênio seja informado."));
    if (carteira == bancoamazonia::kCarteira001)
        return 20;
    return convenio.trimmed().size() <= 4 ? 16 : 10;
}

QString TVIRuBancoAmazonia::FormatarNossoNumero(const TVIRuTitulo& titulo)
{
    const int m = CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {});
    const QString n = titulo.NossoNumero().left(m);
    return titulo.Carteira() == bancoamazonia::kCarteira001 ? n.leftJustified(m, QLatin1Char(' '))
                                                            : n.rightJustified(m, QLatin1Char('0'));
}

QString TVIRuBancoAmazonia::CalcularDigitoVerificador(const TVIRuTitulo& titulo)
{
    const int t = fpTamanhoMaximoNossoNum;
    const QString n = SomenteNumeros(titulo.NossoNumero()).left(t);
    const QString s = titulo.Carteira() == bancoamazonia::kCarteira001 ? n.leftJustified(t, QLatin1Char(' '))
                                                                       : n.rightJustified(t, QLatin1Char('0'));
    const int resto = bancoamazonia::restoModulo11(s);
    return resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("X") : QString::number(11 - resto);
}

QString TVIRuBancoAmazonia::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    QString campo = FormatarNossoNumero(titulo);
    if (cedente().Convenio.size() == 4 && titulo.Carteira() != bancoamazonia::kCarteira001)
        campo += QLatin1Char('.') + CalcularDigitoVerificador(titulo);
    return campo;
}

QString TVIRuBancoAmazonia::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QStringLiteral(" / ")
        + QString::number(LerInteiro(c.Conta()).value_or(0)) + QLatin1Char('-') + c.ContaDigito;
}

// Every part keeps all its digits: a value cut to its place would pay another beneficiary or
// settle another title, and a field of another size would break the barcode.
QString TVIRuBancoAmazonia::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString nosso = SomenteNumeros(titulo.NossoNumero());
    if (titulo.Carteira() == bancoamazonia::kCarteira001) {
        const QString ultimos = nosso.right(7);
        if (LerInteiro(nosso.left(std::max<qsizetype>(0, nosso.size() - 7))).value_or(0) != 0)
            throw EVIRuBoleto(QStringLiteral("Nosso número deve ter até 7 dígitos no código de barras da carteira 001 do Banco da Amazônia: %1")
                                  .arg(nosso));
        const QString campo = c.Agencia() + c.AgenciaDigito + ultimos + FormataData(titulo.Vencimento(), u"ddmmyy")
            + QStringLiteral("00000000");
        if (campo.size() != 25 || !SoDigitos(campo))
            throw EVIRuBoleto(QStringLiteral("Agência (3) e dígito (1) não formam o campo livre do Banco da Amazônia: %1").arg(campo));
        return campo;
    }
    const QString agencia = SomenteNumeros(c.Agencia());
    const QString digito = SomenteNumeros(c.AgenciaDigito);
    const QString convenio = SomenteNumeros(c.Convenio);
    const int t = fpTamanhoMaximoNossoNum;
    if (agencia.size() > fpTamanhoAgencia || digito.size() > 1 || convenio.size() > 4 || nosso.size() > t)
        throw EVIRuBoleto(QStringLiteral("Agência, dígito, convênio ou nosso número não cabem no código de barras do Banco da Amazônia: %1-%2 %3 %4")
                              .arg(c.Agencia(), c.AgenciaDigito, c.Convenio, nosso));
    const QString campo = PadLeft(agencia, fpTamanhoAgencia, QLatin1Char('0')) + PadLeft(digito, 1, QLatin1Char('0'))
        + PadLeft(convenio, 4, QLatin1Char('0')) + PadLeft(nosso, t, QLatin1Char('0')) + QLatin1Char('8');
    if (campo.size() != 25)
        throw EVIRuBoleto(QStringLiteral("Campo livre do Banco da Amazônia com %1 dígitos: %2").arg(campo.size()).arg(campo));
    return campo;
}

// The directory's own separator: the name is a path of this machine.
QString TVIRuBancoAmazonia::CalcularNomeArquivoRemessa()
{
    TVIRuBoleto& b = boleto();
    const QString pasta = b.DirArqRemessa.endsWith(QLatin1Char('/')) ? b.DirArqRemessa.chopped(1) : b.DirArqRemessa;
    if (!b.NomeArqRemessa.isEmpty())
        return pasta + QLatin1Char('/') + b.NomeArqRemessa;
    const QString sufixo = b.LayoutRemessa == TVIRuLayoutRemessa::c400 ? QStringLiteral("_CNAB400REM") : QStringLiteral("_CNAB240REM");
    const QString base = pasta + QStringLiteral("/VAN_AMZ") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
        + cedente().CodigoCedente.rightJustified(10, QLatin1Char('0')).left(10) + sufixo;
    for (int n = 1; n <= 999; ++n) {
        const QString candidato = base + QLatin1Char('.') + ZeroFill(n, 3);
        if (!QFileInfo::exists(candidato))
            return candidato;
    }
    throw EVIRuBoleto(QStringLiteral("Não há nome livre para o arquivo de remessa de hoje em %1").arg(pasta));
}

void TVIRuBancoAmazonia::GerarRegistroHeader400(int, QStringList&)
{
    throw EVIRuBoleto(QStringLiteral("CNAB 400 não implementado."));
}

void TVIRuBancoAmazonia::GerarRegistroTransacao400(TVIRuTitulo&, QStringList&)
{
    throw EVIRuBoleto(QStringLiteral("CNAB 400 não implementado."));
}

void TVIRuBancoAmazonia::GerarRegistroTrailler400(QStringList&)
{
    throw EVIRuBoleto(QStringLiteral("CNAB 400 não implementado."));
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance: one batch; every title is segments P, Q and R numbered by its place in
// the list.

namespace bancoamazonia {
namespace {

using Cnab::Field;
using Cnab::FieldSink;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

const QString kFimDeLinha = QStringLiteral("\r\n");

QString primeiroOuZero(const QString& s) { return s.isEmpty() ? QStringLiteral("0") : s.left(1); }

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    int numeroRemessa;
    bool homologacao;
    QDateTime agora;
};
using A2 = Arquivo240Ctx;

void inscricao(const A2& c, FieldSink& s) { s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pFisica ? u"1" : u"2"); }
void convenio20(const A2& c, FieldSink& s) { s.text(SomenteNumeros(c.cedente->Convenio)); }
void agencia5(const A2& c, FieldSink& s) { s.digits(c.cedente->Agencia()); }
void agenciaDigito(const A2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->AgenciaDigito)); }
void conta12(const A2& c, FieldSink& s) { s.text(c.cedente->Conta()); }
void contaDigito(const A2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->ContaDigito)); }
void nome(const A2& c, FieldSink& s) { s.text(RemoveAcentos(c.cedente->Nome)); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 17, "00300000"),
    {18, 1, Pic::A, inscricao},
    {19, 14, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {33, 20, Pic::A, convenio20},
    {53, 5, Pic::N, agencia5},
    {58, 1, Pic::A, agenciaDigito},
    {59, 12, Pic::Z, conta12},
    {71, 2, Pic::A, contaDigito},
    {73, 30, Pic::A, nome},
    Cnab::lit<A2>(103, 40, "BANCO DA AMAZONIA"),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    {152, 6, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.agora.time().toString(QStringLiteral("hhmmss"))); }},
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    Cnab::lit<A2>(164, 28, "09000000"),
    {192, 20, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO"); }},
    Cnab::blanks<A2>(212, 29),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 17, "00300011R01  047"),
    {18, 1, Pic::A, inscricao},
    {19, 15, Pic::N, [](const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {34, 20, Pic::A, convenio20},
    {54, 5, Pic::N, agencia5},
    {59, 1, Pic::A, agenciaDigito},
    {60, 12, Pic::Z, conta12},
    {72, 2, Pic::A, contaDigito},
    {74, 30, Pic::A, nome},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.agora.date()); }},
    Cnab::lit<A2>(200, 41, "00000000"),
};

struct Segmento240Ctx {
    const TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    QString movimento, nossoNumero, especie, emissao, protesto, baixa;
    int tipoDocumento = 1;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Letra>
constexpr std::array<Field<S2>, 4> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R"};
    constexpr int i = Letra == 'P' ? 0 : Letra == 'Q' ? 1 : 2;
    return {{
        Cnab::lit<S2>(1, 8, "00300013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 2, kLetras[i]),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.movimento); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();

constexpr Cnab::Code<T, const char*> kComandos[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "10"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12"},
    {T::toRemessaDispensarJuros, "31"},
};

constexpr Cnab::Code<const char*, const char*> kEspecies[] = {
    {"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"},
};

bool comJuros(const TVIRuTitulo& t) { return t.ValorMoraJuros > Currency() && t.DataMoraJuros.isValid(); }
bool comDesconto(const TVIRuTitulo& t) { return t.ValorDesconto > Currency(); }
bool comMulta(const TVIRuTitulo& t) { return t.PercentualMulta > Currency(); }
QString direita(const QString& texto, int largura) { return RemoveAcentos(texto).left(largura); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Agencia()); }},
    {23, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->AgenciaDigito)); }},
    {24, 12, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Conta()); }},
    {36, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->ContaDigito)); }},
    {38, 20, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.nossoNumero); }},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(QString::number(LerInteiro(c.titulo->Carteira()).value_or(0)).left(1));
     }},
    Cnab::lit<S2>(59, 1, "1"),
    {60, 1, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.tipoDocumento); }},
    {61, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.emissao); }},
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    {101, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.cedente->Agencia()); }},
    {106, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(primeiroOuZero(c.cedente->AgenciaDigito)); }},
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N"); }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->ValorMoraJuros > Currency() ? u"1" : u"3"); }},
    {119, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(comJuros(*c.titulo) ? c.titulo->DataMoraJuros : QDate()); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.text(!comDesconto(t) ? u"0" : t.DataDesconto.isValid() ? u"1" : u"3");
     }},
    {143, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(comDesconto(t) && t.DataDesconto.isValid() ? t.DataDesconto : QDate());
     }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 3, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.protesto); }},
    {224, 4, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.baixa); }},
    Cnab::lit<S2>(228, 13, "090000000000"),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Pessoa == TVIRuPessoa::pJuridica ? u"2" : u"1"); }},
    {19, 15, Pic::N, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {34, 40, Pic::B, [](const S2& c, FieldSink& s) { s.text(direita(c.titulo->Sacado.NomeSacado, 40)); }},
    {74, 40, Pic::B, [](const S2& c, FieldSink& s) {
         const TVIRuSacado& p = c.titulo->Sacado;
         s.text(direita(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento, 40));
     }},
    {114, 15, Pic::B, [](const S2& c, FieldSink& s) { s.text(direita(c.titulo->Sacado.Bairro, 15)); }},
    {129, 8, Pic::B, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {137, 15, Pic::B, [](const S2& c, FieldSink& s) { s.text(direita(c.titulo->Sacado.Cidade, 15)); }},
    {152, 2, Pic::B, [](const S2& c, FieldSink& s) { s.text(direita(c.titulo->Sacado.UF, 2)); }},
    Cnab::zeros<S2>(154, 16),
    Cnab::blanks<S2>(170, 40),
    Cnab::lit<S2>(210, 31, "000"),
};

constexpr Field<S2> kSegmentoR[] = {
    Cnab::zeros<S2>(18, 48),
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(comMulta(*c.titulo) ? u"2" : u"0"); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.date(!comMulta(t) ? QDate() : t.DataMulta.isValid() ? t.DataMulta : t.Vencimento().addDays(1));
     }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 110),
    Cnab::zeros<S2>(200, 32),
    Cnab::blanks<S2>(232, 9),
};

struct Trailer240Ctx {
    int titulos;
    bool carteira001;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 17, "00300015"),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(3 * c.titulos + 2); }},
    Cnab::zeros<T2>(24, 92),
    Cnab::blanks<T2>(116, 125),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 23, "00399999         000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(3 * c.titulos + 4); }},
    {30, 211, Pic::A, [](const T2& c, FieldSink& s) { s.text(c.carteira001 ? u"000003" : u""); }},
};

}  // namespace
}  // namespace bancoamazonia

QString TVIRuBancoAmazonia::GerarRegistroHeader240(int numeroRemessa)
{
    const bancoamazonia::A2 ctx{&cedente(), numeroRemessa, boleto().Homologacao, QDateTime::currentDateTime()};
    return Cnab::fillLayers(ctx, 240, bancoamazonia::kHeaderArquivo240) + bancoamazonia::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancoamazonia::kHeaderLote240);
}

QString TVIRuBancoAmazonia::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const auto& lista = boleto().ListadeBoletos();
    const auto pos = std::find_if(lista.begin(), lista.end(), [&](const auto& t) { return t.get() == &titulo; });
    if (pos == lista.end())
        throw EVIRuBoleto(QStringLiteral("Título fora da lista de boletos não pode ser gravado na remessa"));
    bancoamazonia::S2 ctx{&titulo, &c};
    ctx.movimento =
        Cnab::lookup(bancoamazonia::kComandos, titulo.OcorrenciaOriginal.Tipo).value_or(QStringLiteral("01"));
    ctx.especie = titulo.EspecieDoc;
    for (const auto& e : bancoamazonia::kEspecies) {
        if (titulo.EspecieDoc == QLatin1String(e.key))
            ctx.especie = QLatin1String(e.value);
    }
    switch (c.ResponEmissao) {
    case TVIRuResponEmissao::tbCliEmite: ctx.emissao = QStringLiteral("22"); break;
    case TVIRuResponEmissao::tbBancoReemite: ctx.emissao = QStringLiteral("41"); break;
    case TVIRuResponEmissao::tbBancoNaoReemite: ctx.emissao = QStringLiteral("52"); break;
    default: ctx.emissao = QStringLiteral("11"); break;   // the bank prints it, also when pre-printed
    }
    ctx.tipoDocumento = int(c.TipoDocumento) == 0 ? 1 : int(c.TipoDocumento);
    // A number of zeros asks the bank to number the title; any other value is kept whole, however large.
    static constexpr int kCarteirasDoBanco[] = {11, 12, 15, 17, 31, 51};
    const int carteira = int(LerInteiro(titulo.Carteira()).value_or(-1));
    const bool bancoNumera = std::find(std::begin(kCarteirasDoBanco), std::end(kCarteirasDoBanco), carteira) != std::end(kCarteirasDoBanco)
        && c.ResponEmissao != TVIRuResponEmissao::tbCliEmite && LerInteiro(SomenteNumeros(titulo.NossoNumero())).value_or(0) == 0;
    QString numero = bancoNumera ? QString(20, QLatin1Char('0')) : FormatarNossoNumero(titulo);
    QString digito = bancoNumera ? QStringLiteral(" ") : QString();
    if (!bancoNumera && CalcularTamMaximoNossoNumero(titulo.Carteira(), {}, {}) != 20 && c.Convenio.size() != 7)
        digito = CalcularDigitoVerificador(titulo);
    numero = numero.trimmed();
    while (numero.size() > 1 && numero.front() == QLatin1Char('0'))
        numero.remove(0, 1);
    ctx.nossoNumero = numero + digito;

    const TVIRuTitulo& t = titulo;
    const QDate protesto = t.DataProtesto();
    if (protesto.isValid() && protesto > t.Vencimento()) {
        const qint64 dias = t.Vencimento().daysTo(protesto);
        if (dias > 99)
            throw EVIRuBoleto(QStringLiteral("Prazo de protesto acima de 99 dias para o Banco da Amazônia: %1").arg(dias));
        ctx.protesto = (dias > 5 ? QStringLiteral("1") : QStringLiteral("2")) + ZeroFill(dias, 2);
    } else {
        ctx.protesto = QStringLiteral("300");
    }
    const bool baixaDepois = t.DataBaixa.isValid() && t.Vencimento() < t.DataBaixa;
    QString codigoBaixa;
    if (ctx.movimento == u"31" && baixaDepois)
        codigoBaixa = QStringLiteral("3");
    else if (!protesto.isValid() || t.Vencimento() >= protesto || baixaDepois)
        codigoBaixa = QStringLiteral("1");
    else
        codigoBaixa = QStringLiteral("2");
    qint64 diasBaixa = baixaDepois ? t.Vencimento().daysTo(t.DataBaixa) : 0;
    if (diasBaixa > 999)
        throw EVIRuBoleto(QStringLiteral("Prazo de baixa acima de 999 dias para o Banco da Amazônia: %1").arg(diasBaixa));
    ctx.baixa = codigoBaixa + ZeroFill(diasBaixa, 3);

    const int primeiro = 3 * int(pos - lista.begin());
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto& tabela) {
        ctx.registro = primeiro + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabela));
    };
    segmento(bancoamazonia::kInicioP, bancoamazonia::kSegmentoP);
    segmento(bancoamazonia::kInicioQ, bancoamazonia::kSegmentoQ);
    segmento(bancoamazonia::kInicioR, bancoamazonia::kSegmentoR);
    // The title keeps the code of its kind, so a second remittance writes the same one.
    titulo.EspecieDoc = ctx.especie;
    return segmentos.join(bancoamazonia::kFimDeLinha);
}

QString TVIRuBancoAmazonia::GerarRegistroTrailler240(const QStringList& remessa)
{
    const bancoamazonia::T2 ctx{int(std::max<qsizetype>(0, remessa.size() - 1)), fpTamanhoMaximoNossoNum == 20};
    return Cnab::fillLayers(ctx, 240, bancoamazonia::kTrailerLote240) + bancoamazonia::kFimDeLinha
        + Cnab::fillLayers(ctx, 240, bancoamazonia::kTrailerArquivo240);
}

QStringList TVIRuBancoAmazonia::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancoamazonia::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancoamazonia::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancoamazonia::kInicioP, bancoamazonia::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancoamazonia::kInicioQ, bancoamazonia::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancoamazonia::kInicioR, bancoamazonia::kSegmentoR);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancoamazonia::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancoamazonia::kTrailerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// Returns

namespace bancoamazonia {
namespace {

// A long nosso número field: every character a digit (blanks allowed), read without its
// leading zeros so the title's own size decides whether it fits.
QString numeroLongo(const Cnab::LineReader& l, int inicio, int largura)
{
    for (int p = inicio; p < inicio + largura; p += 10)
        l.number(p, std::min(10, inicio + largura - p));
    QString n = l.trimmed(inicio, largura);
    while (n.size() > 1 && n.front() == QLatin1Char('0'))
        n.remove(0, 1);
    return n;
}

}  // namespace
}  // namespace bancoamazonia

void TVIRuBancoAmazonia::LerCabecalhoRetorno240(const Cnab::LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    conferirBancoRetorno(header.numberOr(1, 3, -1));
    header.requireLength(240);
    const QDate dataArquivo = header.date(144, 8);
    const int numeroArquivo = int(header.number(158, 6));
    const QString nome = header.trimmed(73, 30);
    const QString cnpj = SomenteNumeros(header.text(19, 14));
    const QString convenio = RetiraZerosEsquerda(header.text(33, 20)).trimmed();
    if (!b.LeCedenteRetorno && cnpj != SomenteNumeros(c.CNPJCPF()))
        throw EVIRuBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    b.DataArquivo = dataArquivo;
    b.NumeroArquivo = numeroArquivo;
    c.setTipoInscricao(header.at(18) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    try {
        c.setCNPJCPF(cnpj);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.Convenio = convenio;
    c.setAgencia(header.trimmed(53, 5));
    c.AgenciaDigito = header.trimmed(58, 1);
    c.setConta(header.trimmed(59, 12));
    c.ContaDigito = header.trimmed(71, 1);
}

void TVIRuBancoAmazonia::LerSegmentoTRetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    t.SeuNumero = l.text(106, 25);
    t.NumeroDocumento = l.text(59, 15);
    t.setCarteira(l.text(58, 1));
    if (const QDate v = l.date(74, 8); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(82, 15));
    t.setNossoNumero(bancoamazonia::numeroLongo(l, cedente().Convenio.size() == 6 ? 44 : 38, 20));
    t.ValorDespesaCobranca = l.amount(199, 15);
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
    for (int pos = 214; pos <= 222; pos += 2) {
        if (l.trimmed(pos, 2).isEmpty())
            continue;
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
}

void TVIRuBancoAmazonia::LerSegmentoURetorno240(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    if (l.at(14) != QLatin1Char('U'))
        return;
    t.ValorMoraJuros = l.amount(18, 15);
    t.ValorDesconto = l.amount(33, 15);
    t.ValorAbatimento = l.amount(48, 15);
    t.ValorIOF = l.amount(63, 15);
    t.ValorRecebido = l.amount(78, 15);
    t.ValorOutrasDespesas = l.amount(108, 15);
    t.ValorOutrosCreditos = l.amount(123, 15);
    if (const QDate d = l.date(138, 8); d.isValid())
        t.DataOcorrencia = d;
    if (const QDate d = l.date(146, 8); d.isValid())
        t.DataCredito = d;
}

bool TVIRuBancoAmazonia::convenio7() const
{
    return cedente().Convenio.trimmed().size() >= 7;
}

void TVIRuBancoAmazonia::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const Cnab::LineReader header(retorno.value(0), 1);
    conferirBancoRetorno(header.numberOr(77, 3, -1));
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QString agencia = header.trimmed(27, 4);
    const QString agenciaDigito = header.text(31, 1);
    const QString conta = header.trimmed(32, 8);
    const QString contaDigito = header.text(40, 1);
    const QString codigo = convenio7() ? header.text(150, 7) : header.text(41, 6);
    const int numeroArquivo = int(header.number(101, 7));
    const QDate dataArquivo = header.date(95, 6);
    ValidarDadosRetorno(agencia, conta, {}, false);
    b.NumeroArquivo = numeroArquivo;
    b.DataArquivo = dataArquivo;
    if (!b.LeCedenteRetorno)
        return;
    c.Nome = nome;
    c.setAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.setConta(conta);
    c.ContaDigito = contaDigito;
    c.CodigoCedente = codigo;
    c.Convenio = codigo;
}

bool TVIRuBancoAmazonia::AbreTituloRetorno400(const Cnab::LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1') || (convenio7() && linha.at(1) == QLatin1Char('7'));
}

void TVIRuBancoAmazonia::LerDetalheRetorno400(const Cnab::LineReader& l, TVIRuTitulo& t)
{
    const bool c7 = convenio7();
    t.SeuNumero = l.text(c7 ? 39 : 38, 25);
    t.NumeroDocumento = l.text(117, 10);
    const int codigo = int(l.number(109, 2));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
    static constexpr int kLiquidacoes[] = {5, 6, 7, 8, 15, 46};
    if (std::find(std::begin(kLiquidacoes), std::end(kLiquidacoes), codigo) != std::end(kLiquidacoes)) {
        t.CodigoLiquidacao = c7 ? l.text(109, 2) : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const int pos = c7 ? 87 : 81;
        t.MotivoRejeicaoComando.append(l.text(pos, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(pos, 2))));
    }
    t.DataOcorrencia = l.date(111, 6);
    if (const QDate v = l.date(147, 6); v.isValid())
        t.setVencimento(v);
    t.setValorDocumento(l.amount(153, 13));
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorMoraJuros = l.amount(267, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.setCarteira(l.text(107, 2));
    t.setNossoNumero(c7 ? bancoamazonia::numeroLongo(l, 71, 10) : bancoamazonia::numeroLongo(l, 63, 11));
    t.ValorDespesaCobranca = l.amount(182, 7);
    t.ValorOutrasDespesas = l.amount(189, 13);
    if (l.number(176, 6) != 0)
        t.DataCredito = l.date(176, 6);
}

// ---------------------------------------------------------------------------------------------
// Code tables: each layout's own rows, then the rows both share.

namespace bancoamazonia {
namespace {

using Tipo = Cnab::Code<int, T>;
using Codigo = Cnab::Code<T, const char*>;
using BB = TVIRuBancoBrasil::Textos;

// The bank's texts, kept exactly.
constexpr Tipo kTipos240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {9, T::toRetornoBaixaAutomatica},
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
};
constexpr Tipo kTipos400[] = {
    {5, T::toRetornoLiquidadoSemRegistro},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante},
    {10, T::toRetornoBaixaSolicitada},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora},
    {20, T::toRetornoDebitoEmConta},
    {21, T::toRetornoNomeSacadoAlterado},
    {22, T::toRetornoEnderecoSacadoAlterado},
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
    {46, T::toRetornoChequePendenteCompensacao},
    {72, T::toRetornoTipoCobrancaAlterado},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoProtestoSustado},
    {98, T::toRetornoDebitoCustasAntecipadas},
};
constexpr Codigo kCodigos240[] = {
    {T::toRetornoTransferenciaCarteiraEntrada, "04"},
    {T::toRetornoTransferenciaCarteiraBaixa, "05"},
    {T::toRetornoLiquidadoSemRegistro, "17"},
    {T::toRetornoBaixaAutomatica, "09"},
    {T::toRetornoBaixadoFrancoPagamento, "15"},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
    {T::toRetornoRetiradoDeCartorio, "24"},
    {T::toRetornoBaixaPorProtesto, "25"},
    {T::toRetornoInstrucaoRejeitada, "26"},
    {T::toRetornoAlteracaoUsoCedente, "27"},
    {T::toRetornoDebitoTarifas, "28"},
    {T::toRetornoOcorrenciasDoSacado, "29"},
    {T::toRetornoAlteracaoDadosRejeitados, "30"},
    {T::toRetornoChequePendenteCompensacao, "50"},
};
constexpr Codigo kCodigos400[] = {
    {T::toRetornoLiquidadoSemRegistro, "05"},
    {T::toRetornoLiquidadoPorConta, "07"},
    {T::toRetornoLiquidadoSaldoRestante, "08"},
    {T::toRetornoBaixaSolicitada, "10"},
    {T::toRetornoLiquidadoEmCartorio, "15"},
    {T::toRetornoConfirmacaoAlteracaoJurosMora, "16"},
    {T::toRetornoDebitoEmConta, "20"},
    {T::toRetornoNomeSacadoAlterado, "21"},
    {T::toRetornoEnderecoSacadoAlterado, "22"},
    {T::toRetornoProtestoSustado, "24"},
    {T::toRetornoJurosDispensados, "25"},
    {T::toRetornoManutencaoTituloVencido, "28"},
    {T::toRetornoDescontoConcedido, "31"},
    {T::toRetornoDescontoCancelado, "32"},
    {T::toRetornoDescontoRetificado, "33"},
    {T::toRetornoAlterarDataDesconto, "34"},
    {T::toRetornoRecebimentoInstrucaoAlterarJuros, "35"},
    {T::toRetornoRecebimentoInstrucaoDispensarJuros, "36"},
    {T::toRetornoDispensarIndexador, "37"},
    {T::toRetornoDispensarPrazoLimiteRecebimento, "38"},
    {T::toRetornoAlterarPrazoLimiteRecebimento, "39"},
    {T::toRetornoChequePendenteCompensacao, "46"},
    {T::toRetornoTipoCobrancaAlterado, "72"},
    {T::toRetornoDespesasProtesto, "96"},
    {T::toRetornoDespesasSustacaoProtesto, "97"},
    {T::toRetornoDebitoCustasAntecipadas, "98"},
};

constexpr Tipo kTiposComuns[] = {
    {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado}, {6, T::toRetornoLiquidado},
    {11, T::toRetornoTituloEmSer}, {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {23, T::toRetornoEntradaEmCartorio}, {44, T::toRetornoChequeDevolvido},
};

constexpr Codigo kCodigosComuns[] = {
    {T::toRetornoRegistroRecusado, "03"}, {T::toRetornoLiquidado, "06"}, {T::toRetornoTituloEmSer, "11"},
    {T::toRetornoAbatimentoConcedido, "12"}, {T::toRetornoAbatimentoCancelado, "13"}, {T::toRetornoVencimentoAlterado, "14"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "19"}, {T::toRetornoEntradaEmCartorio, "23"}, {T::toRetornoChequeDevolvido, "44"},
};

}  // namespace
}  // namespace bancoamazonia

TVIRuTipoOcorrencia TVIRuBancoAmazonia::CodOcorrenciaToTipo(int codigo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancoamazonia::kTipos240, codigo)
                                                              : Cnab::lookup(bancoamazonia::kTipos400, codigo);
    return proprio.value_or(
        Cnab::lookup(bancoamazonia::kTiposComuns, codigo).value_or(bancoamazonia::T::toRetornoOutrasOcorrencias));
}

QString TVIRuBancoAmazonia::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const auto proprio = layout() == TVIRuLayoutRemessa::c240 ? Cnab::lookup(bancoamazonia::kCodigos240, tipo)
                                                              : Cnab::lookup(bancoamazonia::kCodigos400, tipo);
    return proprio.value_or(Cnab::lookup(bancoamazonia::kCodigosComuns, tipo).value_or(QStringLiteral("02")));
}

QString TVIRuBancoAmazonia::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    const auto tabela =
        layout() == TVIRuLayoutRemessa::c240 ? bancoamazonia::BB::Descricao240 : bancoamazonia::BB::Descricao400;
    return TVIRuBancoBrasil::Texto(tabela, codigo).value_or(QString());
}

QString TVIRuBancoAmazonia::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    // Banco do Brasil's motive lists, but for two rows where the bank words its own.
    std::optional<QString> texto;
    switch (tipo) {
        case bancoamazonia::T::toRetornoBaixado:
        case bancoamazonia::T::toRetornoBaixaSolicitada:
        case bancoamazonia::T::toRetornoDebitoEmConta:
            if (motivo == 15 && layout() != TVIRuLayoutRemessa::c240)
                return QStringLiteral("15-Protestado");
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::Baixa240, motivo);
            break;
        case bancoamazonia::T::toRetornoComandoRecusado:
            if (motivo == 67)
                return QStringLiteral("66-Título/carne rejeitado");
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::Rejeicao400, motivo);
            break;
        case bancoamazonia::T::toRetornoDebitoTarifas:
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::Tarifas240, motivo);
            break;
        case bancoamazonia::T::toRetornoLiquidado:
        case bancoamazonia::T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case bancoamazonia::T::toRetornoLiquidadoEmCartorio:
        case bancoamazonia::T::toRetornoLiquidadoPorConta:
        case bancoamazonia::T::toRetornoLiquidadoSemRegistro:
        case bancoamazonia::T::toRetornoTituloPagoEmCheque:
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::Liquidacao400, motivo);
            break;
        case bancoamazonia::T::toRetornoRegistroConfirmado:
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::Entrada240, motivo);
            break;
        case bancoamazonia::T::toRetornoTipoCobrancaAlterado:
            texto = TVIRuBancoBrasil::Texto(bancoamazonia::BB::TituloCheque400, motivo);
            break;
        default:
            break;
    }
    return texto.value_or(QString());
}

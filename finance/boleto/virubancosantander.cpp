#include "finance/boleto/virubancosantander.h"

#include "finance/boleto/boletotexto.h"
#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/codetable.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/viruboleto.h"
#include "finance/boleto/virutitulo.h"

using namespace BoletoTexto;
using Cnab::Field;
using Cnab::FieldSink;
using Cnab::LineReader;
using Cnab::Pic;
using T = TVIRuTipoOcorrencia;

TVIRuBancoSantander::TVIRuBancoSantander(TVIRuBanco& owner) : TVIRuBancoClass(owner)
{
    fpDigito = 7;
    fpNome = QStringLiteral("BANCO SANTANDER");
    fpNumero = 33;
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 3;
    fpCodigosMoraAceitos = QStringLiteral("123456");
    fpTamanhoConta = 11;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = QStringLiteral("0");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 9;
    fpModuloMultiplicadorAtual = 0;
}

namespace bancosantander {
namespace {

bool c240(TVIRuLayoutRemessa l) { return l == TVIRuLayoutRemessa::c240; }

// The seven digits the CNAB 400 layout carries (and weighs for the check digit).
QString nossoNumero7(const TVIRuTitulo& t)
{
    return PadLeft(UltimosCaracteres(t.NossoNumero(), 7), 7, QLatin1Char('0'));
}

bool webServiceV1(TVIRuBoleto& b) { return b.Configuracoes().WebService.VersaoDF == QLatin1String("V1"); }

// A code that must fit its place in the barcode: a longer one would be paid to another
// beneficiary, so it is refused instead of cut.
QString campoBarras(const QString& valor, int tamanho, const QString& nome)
{
    const QString v = valor.trimmed();
    if (v.size() > tamanho || (!v.isEmpty() && !SoDigitos(v)))
        throw EVIRuBoleto(QStringLiteral("%1 deve ter até %2 dígitos para o código de barras do Santander")
                              .arg(nome)
                              .arg(tamanho));
    return PadLeft(v, tamanho, QLatin1Char('0'));
}

}  // namespace
}  // namespace bancosantander

QString TVIRuBancoSantander::DefineDoctoDigitoNossoNumero(const TVIRuTitulo& titulo)
{
    return bancosantander::c240(layout()) ? titulo.NossoNumero() : bancosantander::nossoNumero7(titulo);
}

// The printed carteira follows the modality code the beneficiary was given.
void TVIRuBancoSantander::NormalizarCarteira(const TVIRuTitulo& titulo, const Carteiras& carteiras)
{
    const int codigo = int(LerInteiro(titulo.Carteira().trimmed()).value_or(0));
    for (const auto& row : carteiras) {
        if (row.key == codigo)
            const_cast<TVIRuTitulo&>(titulo).setCarteira(QLatin1String(row.value));
    }
}

QString TVIRuBancoSantander::MontarCampoNossoNumero(const TVIRuTitulo& titulo)
{
    NormalizarCarteira(titulo, kCarteirasImpressas);
    const QString numero = PadLeft(titulo.NossoNumero(), 12, QLatin1Char('0'));
    if (NossoNumeroSemDigito())
        return numero;
    return numero + QLatin1Char(' ') + CalcularDigitoVerificador(titulo);
}

QString TVIRuBancoSantander::DefineCampoLivreCodigoBarras(const TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    const QString nossoNumero = PadLeft(titulo.NossoNumero(), 12, QLatin1Char('0'))
        + (NossoNumeroSemDigito() ? QString() : CalcularDigitoVerificador(titulo));
    return QLatin1Char('9') + bancosantander::campoBarras(c.CodigoCedente, 7, QStringLiteral("Código do cedente"))
        + PadLeft(nossoNumero, 13, QLatin1Char('0')) + QLatin1Char('0')
        + bancosantander::campoBarras(c.Modalidade, 3, QStringLiteral("Modalidade"));
}

bool TVIRuBancoSantander::NossoNumeroSemDigito() { return bancosantander::webServiceV1(boleto()); }

QString TVIRuBancoSantander::MontarCampoCodigoCedente(const TVIRuTitulo&)
{
    const TVIRuCedente& c = cedente();
    return c.Agencia() + QLatin1Char('-') + c.AgenciaDigito + QLatin1Char('/') + c.CodigoCedente;
}

int TVIRuBancoSantander::DefinePosicaoNossoNumeroRetorno() { return bancosantander::c240(layout()) ? 41 : 63; }

// Twelve digits, thirteen with the check digit when the whole number is asked for. The bank's
// maximum is left alone: the next title written must still be refused above twelve.
QString TVIRuBancoSantander::DefineNossoNumeroRetorno(const LineReader& linha)
{
    return linha.text(DefinePosicaoNossoNumeroRetorno(), boleto().LerNossoNumeroCompleto ? 13 : 12);
}

QString TVIRuBancoSantander::DefineEspecieDoc(const TVIRuTitulo& titulo)
{
    using Especie = Cnab::Code<const char*, const char*>;
    const QString especie = titulo.EspecieDoc.trimmed();
    if (bancosantander::c240(layout())) {
        static constexpr Especie k240[] = {{"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"},
                                           {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"}};
        for (const Especie& e : k240) {
            if (especie == QLatin1String(e.key))
                return QLatin1String(e.value);
        }
        for (const Especie& e : k240) {
            if (titulo.EspecieDoc == QLatin1String(e.value))
                return titulo.EspecieDoc;
        }
        throw EVIRuBoleto(QStringLiteral("Espécie de documento informada incorretamente!"));
    }
    static constexpr Especie k400[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"},  {"RC", "05"},
                                       {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"}};
    for (const Especie& e : k400) {
        if (especie == QLatin1String(e.key))
            return QLatin1String(e.value);
    }
    return titulo.EspecieDoc;
}

QString TVIRuBancoSantander::DefineTipoSacado(const TVIRuTitulo& titulo)
{
    switch (titulo.Sacado.Pessoa) {
    case TVIRuPessoa::pFisica: return QStringLiteral("01");
    case TVIRuPessoa::pJuridica: return QStringLiteral("02");
    case TVIRuPessoa::pOutras: return QStringLiteral("99");
    default: return QStringLiteral("00");
    }
}

QString TVIRuBancoSantander::DefineCaracteristicaTitulo(const TVIRuTitulo& titulo)
{
    using C = TVIRuCaracTitulo;
    switch (titulo.CaracTitulo) {
    case C::tcVinculada: case C::tcDireta: case C::tcSimplesRapComReg: return QStringLiteral("5");
    case C::tcCaucionada: return QStringLiteral("3");
    case C::tcDescontada: return QStringLiteral("4");
    case C::tcCaucionadaRapComReg: return QStringLiteral("6");
    default: return QStringLiteral("1");
    }
}

QString TVIRuBancoSantander::DefineTipoDiasProtesto(const TVIRuTitulo& titulo)
{
    switch (titulo.TipoDiasProtesto()) {
    case TVIRuTipoDiasIntrucao::diCorridos: return QStringLiteral("1");
    case TVIRuTipoDiasIntrucao::diUteis: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

// CNAB 240: protest code, days (2) and write-off code, rewriting Instrucao1/Instrucao2 to the
// codes written. CNAB 400: the protest days, with instruction "06" (protest) put in the first
// free instruction when it is not there yet.
QString TVIRuBancoSantander::DefineInstrucoesProtesto(const TVIRuTitulo& tituloConst)
{
    TVIRuTitulo& titulo = const_cast<TVIRuTitulo&>(tituloConst);
    if (bancosantander::c240(layout())) {
        titulo.Instrucao1 = titulo.Instrucao1.trimmed();
        titulo.Instrucao2 = titulo.Instrucao2.trimmed();
        QString dias = QStringLiteral("00");
        if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
            const QString& i1 = titulo.Instrucao1;
            if (i1.size() != 1 || !QStringView(u"01239").contains(i1.at(0)))
                titulo.Instrucao1 = DefineTipoDiasProtesto(titulo);
            if (titulo.DiasDeProtesto() > 99)
                throw EVIRuBoleto(QStringLiteral("Dias de protesto acima de 99 não cabem no arquivo do Santander"));
            dias = ZeroFill(titulo.DiasDeProtesto(), 2);
        } else {
            titulo.Instrucao1 = QStringLiteral("0");
        }
        if (titulo.Instrucao2.isEmpty())
            titulo.Instrucao2 = QStringLiteral("2");
        else if (titulo.Instrucao2 != QLatin1String("1") && titulo.Instrucao2 != QLatin1String("2")
                 && titulo.Instrucao2 != QLatin1String("3"))
            throw EVIRuBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
        return titulo.Instrucao1 + dias + titulo.Instrucao2;
    }
    const QDate& venc = titulo.Vencimento();
    if (!titulo.DataProtesto().isValid() || !(titulo.DataProtesto() > venc))
        return QStringLiteral("00");
    const qint64 dias = venc.daysTo(titulo.DataProtesto());
    if (dias > 99)
        throw EVIRuBoleto(QStringLiteral("Dias de protesto acima de 99 não cabem no arquivo do Santander"));
    if (titulo.Instrucao1.trimmed() != QLatin1String("06") && titulo.Instrucao2.trimmed() != QLatin1String("06")) {
        if (titulo.Instrucao1.trimmed().isEmpty())
            titulo.Instrucao1 = QStringLiteral("06");
        else
            titulo.Instrucao2 = QStringLiteral("06");
    }
    return ZeroFill(dias, 2);
}

int TVIRuBancoSantander::CarteiraCodigo400(const TVIRuTitulo& titulo)
{
    const QString carteira = titulo.Carteira();
    auto e = [&](const char* a, const char* b) { return carteira == QLatin1String(a) || carteira == QLatin1String(b); };
    QString codigo = carteira.isEmpty() ? QStringLiteral("0") : carteira.left(1);
    if (cedente().ResponEmissao == TVIRuResponEmissao::tbBancoEmite && e("101", "005"))
        codigo = QStringLiteral("1");
    else if (e("101", "005"))
        codigo = QStringLiteral("5");
    else if (e("201", "006"))
        codigo = QStringLiteral("6");
    else if (e("102", "004"))
        codigo = QStringLiteral("4");
    return int(LerInteiro(codigo).value_or(0));
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 remittance

namespace bancosantander {
namespace {

struct Header400Ctx {
    const TVIRuCedente* cedente;
    QDate hoje;
};
using H4 = Header400Ctx;

constexpr Field<H4> kHeader400[] = {
    Cnab::lit<H4>(1, 11, "01REMESSA01"),
    Cnab::lit<H4>(12, 15, "COBRANCA"),
    {27, 20, Pic::Z, [](const H4& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao); }},
    {47, 30, Pic::A, [](const H4& c, FieldSink& s) { s.text(c.cedente->Nome); }},
    Cnab::lit<H4>(77, 3, "033"),
    Cnab::lit<H4>(80, 15, "SANTANDER"),
    {95, 6, Pic::A, [](const H4& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::zeros<H4>(101, 16),
    Cnab::blanks<H4>(117, 275),
    Cnab::lit<H4>(392, 3, "000"),
    Cnab::lit<H4>(395, 6, "000001"),
};

struct Detalhe400Ctx {
    TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    int carteira;
    QString digito;
    QString comando;
    QString especie;
    QString tipoSacado;
    QString prazo;
    int mensagem;          // first message line of a "2" record (0 or 3)
    int sequencia;
};
using D4 = Detalhe400Ctx;

const QDate kDataMinima(2000, 1, 1);

void sequencia(const D4& c, FieldSink& s) { s.number(c.sequencia); }
void transmissao(const D4& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao.trimmed()); }
void valorDocumento(const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }
void desde2000(const QDate& d, FieldSink& s) { s.date(d.isValid() && d >= kDataMinima ? d : QDate()); }

constexpr Field<D4> kDetalhe400[] = {
    Cnab::lit<D4>(1, 1, "1"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.cedente->TipoInscricao() == TVIRuPessoa::pJuridica ? u"02" : u"01");
     }},
    {4, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF()); }},
    {18, 20, Pic::F, transmissao},
    {38, 25, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {63, 7, Pic::Z, [](const D4& c, FieldSink& s) { s.text(nossoNumero7(*c.titulo)); }},
    {70, 1, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.digito); }},
    {71, 6, Pic::A, [](const D4& c, FieldSink& s) { desde2000(c.titulo->DataAbatimento, s); }},
    Cnab::blanks<D4>(77, 1),
    {78, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->PercentualMulta > Currency() ? u"4" : u"0"); }},
    {79, 4, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::lit<D4>(83, 2, "00"),
    Cnab::zeros<D4>(85, 13),
    Cnab::blanks<D4>(98, 4),
    {102, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {108, 1, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.carteira); }},
    {109, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.comando); }},
    {111, 10, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {121, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {127, 13, Pic::N, valorDocumento},
    Cnab::lit<D4>(140, 3, "033"),
    {143, 5, Pic::Z, [](const D4& c, FieldSink& s) {
         if (c.carteira == 5)
             s.text(SomenteNumeros(c.cedente->Agencia()) + c.cedente->AgenciaDigito);
         else
             s.zeros();
     }},
    {148, 2, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.especie); }},
    Cnab::lit<D4>(150, 1, "N"),
    {151, 6, Pic::A, [](const D4& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {157, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao1); }},
    {159, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.titulo->Instrucao2); }},
    {161, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorMoraJuros); }},
    {174, 6, Pic::A, [](const D4& c, FieldSink& s) { desde2000(c.titulo->DataDesconto, s); }},
    {180, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {193, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {206, 13, Pic::N, [](const D4& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {219, 2, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.tipoSacado); }},
    {221, 14, Pic::Z, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF); }},
    {235, 40, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado); }},
    {275, 40, Pic::A, [](const D4& c, FieldSink& s) {
         s.text(c.titulo->Sacado.Logradouro + QLatin1Char(' ') + c.titulo->Sacado.Numero);
     }},
    {315, 12, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro); }},
    {327, 8, Pic::A, [](const D4& c, FieldSink& s) { s.digits(c.titulo->Sacado.CEP); }},
    {335, 15, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade); }},
    {350, 2, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    Cnab::blanks<D4>(352, 30),
    Cnab::lit<D4>(382, 2, " I"),
    {384, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Conta(), 1)); }},
    {385, 1, Pic::B, [](const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<D4>(386, 6),
    {392, 2, Pic::N, [](const D4& c, FieldSink& s) { s.text(c.prazo); }},
    Cnab::blanks<D4>(394, 1),
    {395, 6, Pic::N, sequencia},
};

template <int linha>
void mensagem(const D4& c, FieldSink& s)
{
    s.text(RemoveAcentos(c.titulo->Mensagem.value(c.mensagem + linha)));
}

constexpr Field<D4> kMensagem400[] = {
    Cnab::lit<D4>(1, 1, "2"),
    Cnab::blanks<D4>(2, 16),
    {18, 20, Pic::Z, transmissao},
    Cnab::blanks<D4>(38, 10),
    Cnab::lit<D4>(48, 2, "01"),
    {50, 50, Pic::A, mensagem<0>},
    Cnab::lit<D4>(100, 2, "02"),
    {102, 50, Pic::A, mensagem<1>},
    Cnab::lit<D4>(152, 2, "02"),
    {154, 50, Pic::A, mensagem<2>},
    Cnab::blanks<D4>(204, 179),
    Cnab::lit<D4>(383, 1, "I"),
    {384, 1, Pic::Z, [](const D4& c, FieldSink& s) { s.text(UltimosCaracteres(c.cedente->Conta(), 1)); }},
    {385, 1, Pic::Z, [](const D4& c, FieldSink& s) { s.text(c.cedente->ContaDigito); }},
    Cnab::blanks<D4>(386, 9),
    {395, 6, Pic::N, sequencia},
};

QString tipoChavePix(TVIRuPIXTipoChave tipo)
{
    static constexpr Cnab::Code<TVIRuPIXTipoChave, const char*> kChaves[] = {
        {TVIRuPIXTipoChave::tchEmail, "4"},   {TVIRuPIXTipoChave::tchCPF, "1"},
        {TVIRuPIXTipoChave::tchCNPJ, "2"},    {TVIRuPIXTipoChave::tchCelular, "3"},
        {TVIRuPIXTipoChave::tchAleatoria, "5"},
    };
    return Cnab::lookup(kChaves, tipo).value_or(QString());
}

constexpr Field<D4> kPix400[] = {
    Cnab::lit<D4>(1, 1, "8"),
    {2, 2, Pic::A, [](const D4& c, FieldSink& s) {
         // "04" (minimum only) follows the bank's numbering of the other three kinds.
         static constexpr Cnab::Code<TTipo_Pagamento, const char*> kTipos[] = {
             {TTipo_Pagamento::tpAceita_Qualquer_Valor, "01"},
             {TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo, "02"},
             {TTipo_Pagamento::tpNao_Aceita_Valor_Divergente, "03"},
             {TTipo_Pagamento::tpSomente_Valor_Minimo, "04"},
         };
         s.text(Cnab::lookup(kTipos, c.titulo->TipoPagamento).value_or(QStringLiteral("01")));
     }},
    {4, 2, Pic::N, [](const D4& c, FieldSink& s) { s.number(c.titulo->QtdeParcelas); }},
    Cnab::lit<D4>(6, 1, "2"),
    {7, 13, Pic::N, valorDocumento},
    Cnab::lit<D4>(20, 5, "00000"),
    {25, 13, Pic::N, valorDocumento},
    Cnab::lit<D4>(38, 5, "00000"),
    {43, 1, Pic::A, [](const D4& c, FieldSink& s) { s.text(tipoChavePix(c.cedente->PIX.TipoChavePIX)); }},
    {44, 77, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.cedente->PIX.Chave); }},
    {121, 35, Pic::A, [](const D4& c, FieldSink& s) { s.text(c.titulo->QrCode().txId); }},
    Cnab::blanks<D4>(156, 239),
    {395, 6, Pic::N, sequencia},
};

struct Trailer400Ctx {
    Currency total;
    int sequencia;
};
using T4 = Trailer400Ctx;

constexpr Field<T4> kTrailer400[] = {
    Cnab::lit<T4>(1, 1, "9"),
    {2, 6, Pic::N, [](const T4& c, FieldSink& s) { s.number(c.sequencia); }},
    {8, 13, Pic::N, [](const T4& c, FieldSink& s) { s.cents(c.total); }},
    Cnab::zeros<T4>(21, 374),
    {395, 6, Pic::N, [](const T4& c, FieldSink& s) { s.number(c.sequencia); }},
};

template <class Ctx, std::size_t N>
QString registro(const Field<Ctx> (&tabela)[N], const Ctx& ctx)
{
    QString linha = Cnab::fill<Ctx>(tabela, ctx, 400);
    UpperAscii(linha);
    return linha;
}

}  // namespace
}  // namespace bancosantander

void TVIRuBancoSantander::GerarRegistroHeader400(int, QStringList& remessa)
{
    FvTotalTitulos = Currency();
    remessa.append(
        bancosantander::registro(bancosantander::kHeader400, bancosantander::H4{&cedente(), QDate::currentDate()}));
}

void TVIRuBancoSantander::GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa)
{
    bancosantander::D4 ctx{&titulo, &cedente(), 0, {}, {}, {}, {}, {}, 0, 0};
    ctx.carteira = CarteiraCodigo400(titulo);
    ctx.digito = CalcularDigitoVerificador(titulo);
    ctx.comando = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.especie = DefineEspecieDoc(titulo);
    ctx.prazo = DefineInstrucoesProtesto(titulo);
    ctx.tipoSacado = DefineTipoSacado(titulo);

    // The title's records are built whole before any reaches the file: a refused field leaves
    // the remittance as it was.
    QStringList linhas;
    const int base = int(remessa.size()) + 1;
    auto acrescentar = [&](const auto& tabela) {
        ctx.sequencia = base + int(linhas.size());
        linhas.append(bancosantander::registro(tabela, ctx));
    };
    acrescentar(bancosantander::kDetalhe400);
    acrescentar(bancosantander::kMensagem400);
    const QStringList& m = titulo.Mensagem;
    if (!m.value(3).isEmpty() || !m.value(4).isEmpty() || !m.value(5).isEmpty()) {
        ctx.mensagem = 3;
        acrescentar(bancosantander::kMensagem400);
    }
    if (cedente().PIX.TipoChavePIX != TVIRuPIXTipoChave::tchNenhuma)
        acrescentar(bancosantander::kPix400);
    remessa.append(linhas);
    FvTotalTitulos += titulo.ValorDocumento();
}

void TVIRuBancoSantander::GerarRegistroTrailler400(QStringList& remessa)
{
    remessa.append(bancosantander::registro(bancosantander::kTrailer400,
                                            bancosantander::T4{FvTotalTitulos, int(remessa.size()) + 1}));
}


// ---------------------------------------------------------------------------------------------
// CNAB 240 remittance

namespace bancosantander {
namespace {

struct Arquivo240Ctx {
    const TVIRuCedente* cedente;
    QString inscricao;
    QString nomeBanco;
    int numeroRemessa;
    int layoutArquivo;
    int layoutLote;
    QDate hoje;
};
using A2 = Arquivo240Ctx;

void cnpjCedente(const A2& c, FieldSink& s) { s.digits(c.cedente->CNPJCPF().trimmed()); }
void transmissao240(const A2& c, FieldSink& s) { s.text(c.cedente->CodigoTransmissao); }
void nomeCedente(const A2& c, FieldSink& s) { s.text(c.cedente->Nome); }

constexpr Field<A2> kHeaderArquivo240[] = {
    Cnab::lit<A2>(1, 8, "03300000"),
    Cnab::blanks<A2>(9, 8),
    {17, 1, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.inscricao); }},
    {18, 15, Pic::Z, cnpjCedente},
    {33, 15, Pic::B, transmissao240},
    Cnab::blanks<A2>(48, 25),
    {73, 30, Pic::A, nomeCedente},
    {103, 30, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.nomeBanco); }},
    Cnab::blanks<A2>(133, 10),
    Cnab::lit<A2>(143, 1, "1"),
    {144, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<A2>(152, 6),
    {158, 6, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {164, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.layoutArquivo); }},
    Cnab::blanks<A2>(167, 74),
};

constexpr Field<A2> kHeaderLote240[] = {
    Cnab::lit<A2>(1, 11, "03300011R01"),
    Cnab::blanks<A2>(12, 2),
    {14, 3, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.layoutLote); }},
    Cnab::blanks<A2>(17, 1),
    {18, 1, Pic::A, [](const A2& c, FieldSink& s) { s.text(c.inscricao); }},
    {19, 15, Pic::Z, cnpjCedente},
    Cnab::blanks<A2>(34, 20),
    {54, 15, Pic::B, transmissao240},
    Cnab::blanks<A2>(69, 5),
    {74, 30, Pic::A, nomeCedente},
    Cnab::blanks<A2>(104, 80),
    {184, 8, Pic::N, [](const A2& c, FieldSink& s) { s.number(c.numeroRemessa); }},
    {192, 8, Pic::A, [](const A2& c, FieldSink& s) { s.date(c.hoje); }},
    Cnab::blanks<A2>(200, 41),
};

struct Segmento240Ctx {
    TVIRuTitulo* titulo;
    const TVIRuCedente* cedente;
    TVIRuBancoSantander* banco;
    QString comando;
    QString digito;
    QString caracteristica;
    QString cadastramento;
    QString documento;
    QString especie;
    QString codigoJuros;
    QString dataJuros;
    Currency valorJuros;
    QString codigoDesconto;
    QString dataDesconto;
    QString protesto;
    QString tipoSacado;
    QString tipoAvalista;
    QString agencia;     // agency and its digit, 5
    QString conta;       // last nine account digits
    QString contaDigito;
    int registro = 0;
};
using S2 = Segmento240Ctx;

template <char Segmento>
constexpr std::array<Field<S2>, 5> inicioSegmento()
{
    constexpr const char* kLetras[] = {"P", "Q", "R", "Y", "S"};
    constexpr int i = Segmento == 'P' ? 0 : Segmento == 'Q' ? 1 : Segmento == 'R' ? 2 : Segmento == 'Y' ? 3 : 4;
    return {{
        Cnab::lit<S2>(1, 8, "03300013"),
        {9, 5, Pic::N, [](const S2& c, FieldSink& s) { s.number(c.registro); }},
        Cnab::lit<S2>(14, 1, kLetras[i]),
        Cnab::blanks<S2>(15, 1),
        {16, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.comando); }},
    }};
}
constexpr auto kInicioP = inicioSegmento<'P'>();
constexpr auto kInicioQ = inicioSegmento<'Q'>();
constexpr auto kInicioR = inicioSegmento<'R'>();
constexpr auto kInicioY = inicioSegmento<'Y'>();
constexpr auto kInicioS = inicioSegmento<'S'>();

void contaP(const S2& c, FieldSink& s) { s.text(c.conta); }
void contaDigitoP(const S2& c, FieldSink& s) { s.text(c.contaDigito); }

constexpr Field<S2> kSegmentoP[] = {
    {18, 4, Pic::Z, [](const S2& c, FieldSink& s) { s.text(QStringView(c.agencia).left(4)); }},
    {22, 1, Pic::Z, [](const S2& c, FieldSink& s) { s.text(QStringView(c.agencia).mid(4, 1)); }},
    {23, 9, Pic::Z, contaP},
    {32, 1, Pic::Z, contaDigitoP},
    {33, 9, Pic::Z, contaP},
    {42, 1, Pic::Z, contaDigitoP},
    Cnab::blanks<S2>(43, 2),
    {45, 13, Pic::Z, [](const S2& c, FieldSink& s) {
         s.text(RetiraZerosEsquerda(c.titulo->NossoNumero() + c.digito));
     }},
    {58, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.caracteristica); }},
    {59, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cadastramento); }},
    {60, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.documento); }},
    Cnab::blanks<S2>(61, 2),
    {63, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->NumeroDocumento); }},
    {78, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->Vencimento()); }},
    {86, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDocumento()); }},
    Cnab::lit<S2>(101, 5, "00000"),
    Cnab::blanks<S2>(106, 1),
    {107, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.especie); }},
    {109, 1, Pic::A, [](const S2& c, FieldSink& s) {
         s.text(c.titulo->Aceite == TVIRuAceiteTitulo::atSim ? u"A" : u"N");
     }},
    {110, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataDocumento); }},
    {118, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoJuros); }},
    {119, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.dataJuros); }},
    {127, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.valorJuros); }},
    {142, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.codigoDesconto); }},
    {143, 8, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.dataDesconto); }},
    {151, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorDesconto); }},
    {166, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorIOF); }},
    {181, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->ValorAbatimento); }},
    {196, 25, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->SeuNumero); }},
    {221, 4, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.protesto); }},
    Cnab::lit<S2>(225, 1, "0"),
    {226, 2, Pic::N, [](const S2& c, FieldSink& s) {
         const TVIRuTitulo& t = *c.titulo;
         s.number(t.DataBaixa.isValid() && t.Vencimento().isValid() ? std::max<qint64>(0, t.Vencimento().daysTo(t.DataBaixa)) : 0);
     }},
    Cnab::lit<S2>(228, 2, "00"),
    Cnab::blanks<S2>(230, 11),
};

constexpr Field<S2> kSegmentoQ[] = {
    {18, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(QStringView(c.tipoSacado).mid(1, 1)); }},
    {19, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.digits(c.titulo->Sacado.CNPJCPF.trimmed()); }},
    {34, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.NomeSacado.trimmed()); }},
    {74, 40, Pic::A, [](const S2& c, FieldSink& s) {
         const auto& p = c.titulo->Sacado;
         s.text(p.Logradouro + QLatin1Char(' ') + p.Numero + QLatin1Char(' ') + p.Complemento);
     }},
    {114, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Bairro.trimmed()); }},
    {129, 5, Pic::Z, [](const S2& c, FieldSink& s) { s.text(SomenteNumeros(c.titulo->Sacado.CEP).left(5)); }},
    {134, 3, Pic::Z, [](const S2& c, FieldSink& s) { s.text(SomenteNumeros(c.titulo->Sacado.CEP).mid(5, 3)); }},
    {137, 15, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.Cidade.trimmed()); }},
    {152, 2, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.UF); }},
    {154, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.tipoAvalista); }},
    {155, 15, Pic::Z, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.CNPJCPF); }},
    {170, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Sacado.SacadoAvalista.NomeAvalista); }},
    Cnab::lit<S2>(210, 12, "000000000000"),
    Cnab::blanks<S2>(222, 19),
};

template <TVIRuTipoDesconto TVIRuTitulo::*tipo, QDate TVIRuTitulo::*data, Currency TVIRuTitulo::*valor>
constexpr std::array<Field<S2>, 3> desconto240(int inicio)
{
    return {{
        {quint16(inicio), 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.banco->TipoDescontoToString(c.titulo->*tipo)); }},
        {quint16(inicio + 1), 8, Pic::A, [](const S2& c, FieldSink& s) {
             const bool concede = c.titulo->*tipo != TVIRuTipoDesconto::tdNaoConcederDesconto;
             s.date(concede && (c.titulo->*data).isValid() ? c.titulo->*data : QDate());
         }},
        {quint16(inicio + 9), 15, Pic::N, [](const S2& c, FieldSink& s) {
             const bool concede = c.titulo->*tipo != TVIRuTipoDesconto::tdNaoConcederDesconto;
             s.cents(concede && c.titulo->*valor > Currency() ? c.titulo->*valor : Currency());
         }},
    }};
}
constexpr auto kDesconto2R =
    desconto240<&TVIRuTitulo::TipoDesconto2, &TVIRuTitulo::DataDesconto2, &TVIRuTitulo::ValorDesconto2>(18);
constexpr auto kDesconto3R =
    desconto240<&TVIRuTitulo::TipoDesconto3, &TVIRuTitulo::DataDesconto3, &TVIRuTitulo::ValorDesconto3>(42);

constexpr Field<S2> kSegmentoR[] = {
    {66, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->MultaValorFixo ? u"1" : u"2"); }},
    {67, 8, Pic::A, [](const S2& c, FieldSink& s) { s.date(c.titulo->DataMulta); }},
    {75, 15, Pic::N, [](const S2& c, FieldSink& s) { s.cents(c.titulo->PercentualMulta); }},
    Cnab::blanks<S2>(90, 10),
    {100, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Mensagem.value(0)); }},
    {140, 40, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->Mensagem.value(1)); }},
    Cnab::blanks<S2>(180, 61),
};

constexpr Field<S2> kSegmentoY[] = {
    Cnab::lit<S2>(18, 2, "03"),
    Cnab::blanks<S2>(20, 61),
    {81, 1, Pic::A, [](const S2& c, FieldSink& s) { s.text(tipoChavePix(c.cedente->PIX.TipoChavePIX)); }},
    {82, 77, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.cedente->PIX.Chave); }},
    {159, 35, Pic::A, [](const S2& c, FieldSink& s) { s.text(c.titulo->QrCode().txId); }},
    Cnab::blanks<S2>(194, 47),
};

template <int linha>
void mensagemS(const S2& c, FieldSink& s)
{
    if (c.titulo->Mensagem.size() > 2)
        s.text(c.titulo->Mensagem.value(linha));
}

constexpr Field<S2> kSegmentoS[] = {
    Cnab::lit<S2>(18, 1, "2"),
    {19, 40, Pic::A, mensagemS<2>},
    {59, 40, Pic::A, mensagemS<3>},
    {99, 40, Pic::A, mensagemS<4>},
    {139, 40, Pic::A, mensagemS<5>},
    {179, 40, Pic::A, mensagemS<6>},
    Cnab::blanks<S2>(219, 22),
};

struct Trailer240Ctx {
    int registrosLote;
};
using T2 = Trailer240Ctx;

constexpr Field<T2> kTrailerLote240[] = {
    Cnab::lit<T2>(1, 8, "03300015"),
    Cnab::blanks<T2>(9, 9),
    {18, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registrosLote); }},
    Cnab::blanks<T2>(24, 217),
};

constexpr Field<T2> kTrailerArquivo240[] = {
    Cnab::lit<T2>(1, 8, "03399999"),
    Cnab::blanks<T2>(9, 9),
    Cnab::lit<T2>(18, 6, "000001"),
    {24, 6, Pic::N, [](const T2& c, FieldSink& s) { s.number(c.registrosLote + 2); }},
    Cnab::blanks<T2>(30, 211),
};

}  // namespace
}  // namespace bancosantander

QString TVIRuBancoSantander::GerarRegistroHeader240(int numeroRemessa)
{
    fpSegmentos240 = 0;
    const bancosantander::A2 ctx{&cedente(), DefineTipoInscricao(), fpNome, numeroRemessa, fpLayoutVersaoArquivo,
                                 fpLayoutVersaoLote, QDate::currentDate()};
    return Cnab::fillLayers(ctx, 240, bancosantander::kHeaderArquivo240) + QStringLiteral("\r\n")
        + Cnab::fillLayers(ctx, 240, bancosantander::kHeaderLote240);
}

QString TVIRuBancoSantander::GerarRegistroTransacao240(TVIRuTitulo& titulo)
{
    const TVIRuCedente& c = cedente();
    bancosantander::S2 ctx{&titulo, &c, this};
    ctx.comando = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    ctx.digito = CalcularDigitoVerificador(titulo);
    ctx.caracteristica = DefineCaracteristicaTitulo(titulo);
    ctx.cadastramento = c.TipoCarteira == TVIRuTipoCarteira::tctRegistrada ? QStringLiteral("1") : QStringLiteral("2");
    ctx.documento = c.TipoDocumento == 2 ? QStringLiteral("2") : QStringLiteral("1");
    ctx.especie = DefineEspecieDoc(titulo);
    ctx.codigoJuros = DefineCodigoMoraJuros(titulo);
    if (EscalaPar(titulo.ValorMoraJuros, fpCasasDecimaisMoraJuros) <= 0) {
        ctx.codigoJuros = QStringLiteral("3");
    } else {
        ctx.dataJuros = DefineDataMoraJuros(titulo, u"ddmmyyyy");
        ctx.valorJuros = titulo.ValorMoraJuros;
    }
    ctx.codigoDesconto = DefineCodigoDesconto(titulo);
    ctx.dataDesconto = DefineDataDesconto(titulo, u"ddmmyyyy");
    ctx.protesto = DefineInstrucoesProtesto(titulo);
    ctx.tipoSacado = DefineTipoSacado(titulo);
    ctx.tipoAvalista = DefineTipoSacadoAvalista(titulo);
    ctx.agencia = PadLeft(SomenteNumeros(c.Agencia()) + c.AgenciaDigito, 5, QLatin1Char('0'));
    const QString conta = SomenteNumeros(c.Conta());
    if (conta.size() < 9)   // the account fields hold nine digits: fewer would be read as another account
        ctx.conta = PadLeft(conta, 9, QLatin1Char('0'));
    else
        ctx.conta = conta.right(9);
    ctx.contaDigito = SomenteNumeros(c.ContaDigito);

    // Built whole before the counters move: a refused field leaves the batch as it was.
    QStringList segmentos;
    auto segmento = [&](const auto& inicio, const auto&... tabelas) {
        ctx.registro = fpSegmentos240 + int(segmentos.size()) + 1;
        segmentos.append(Cnab::fillLayers(ctx, 240, inicio, tabelas...));
    };
    segmento(bancosantander::kInicioP, bancosantander::kSegmentoP);
    if (ctx.comando == QLatin1String("01")) {
        segmento(bancosantander::kInicioQ, bancosantander::kSegmentoQ);
        if (titulo.PercentualMulta > Currency())
            segmento(bancosantander::kInicioR, bancosantander::kDesconto2R, bancosantander::kDesconto3R,
                     bancosantander::kSegmentoR);
        if (c.PIX.TipoChavePIX != TVIRuPIXTipoChave::tchNenhuma)
            segmento(bancosantander::kInicioY, bancosantander::kSegmentoY);
        segmento(bancosantander::kInicioS, bancosantander::kSegmentoS);
    }
    fpSegmentos240 += int(segmentos.size());
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TVIRuBancoSantander::GerarRegistroTrailler240(const QStringList&)
{
    const bancosantander::T2 ctx{fpSegmentos240 + 2};
    fpSegmentos240 = 0;
    QtdRegsLote = 0;
    QtdRegsCobranca = 0;
    VlrRegsCobranca = Currency();
    return Cnab::fillLayers(ctx, 240, bancosantander::kTrailerLote240) + QStringLiteral("\r\n")
        + Cnab::fillLayers(ctx, 240, bancosantander::kTrailerArquivo240);
}

QStringList TVIRuBancoSantander::ProblemasDeLayout()
{
    QStringList p;
    p += Cnab::layoutProblems("header 400", 400, bancosantander::kHeader400);
    p += Cnab::layoutProblems("detalhe 400 tipo 1", 400, bancosantander::kDetalhe400);
    p += Cnab::layoutProblems("mensagens 400 tipo 2", 400, bancosantander::kMensagem400);
    p += Cnab::layoutProblems("PIX 400 tipo 8", 400, bancosantander::kPix400);
    p += Cnab::layoutProblems("trailer 400", 400, bancosantander::kTrailer400);
    p += Cnab::layoutProblems("header de arquivo 240", 240, bancosantander::kHeaderArquivo240);
    p += Cnab::layoutProblems("header de lote 240", 240, bancosantander::kHeaderLote240);
    p += Cnab::layoutProblems("segmento P", 240, bancosantander::kInicioP, bancosantander::kSegmentoP);
    p += Cnab::layoutProblems("segmento Q", 240, bancosantander::kInicioQ, bancosantander::kSegmentoQ);
    p += Cnab::layoutProblems("segmento R", 240, bancosantander::kInicioR, bancosantander::kDesconto2R,
                              bancosantander::kDesconto3R, bancosantander::kSegmentoR);
    p += Cnab::layoutProblems("segmento Y-03", 240, bancosantander::kInicioY, bancosantander::kSegmentoY);
    p += Cnab::layoutProblems("segmento S", 240, bancosantander::kInicioS, bancosantander::kSegmentoS);
    p += Cnab::layoutProblems("trailer de lote 240", 240, bancosantander::kTrailerLote240);
    p += Cnab::layoutProblems("trailer de arquivo 240", 240, bancosantander::kTrailerArquivo240);
    return p;
}

// ---------------------------------------------------------------------------------------------
// CNAB 400 return

void TVIRuBancoSantander::conferirBancoRetorno400(const LineReader& header)
{
    const qint64 banco = header.numberOr(77, 3, -1);
    conferirBancoRetorno(banco == 353 ? fpNumero : banco);
}

void TVIRuBancoSantander::LerCabecalhoRetorno400(const QStringList& retorno)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    const LineReader header(retorno.value(0), 1);
    conferirBancoRetorno400(header);
    header.requireLength(400);
    const QString nome = header.trimmed(47, 30);
    const QDate dataArquivo = header.date(95, 6);
    const QString codigoCedente = header.text(109, 9);
    const int numeroArquivo = int(header.number(392, 3));

    // Agency, account and inscription come from the first detail.
    qint64 tipoInscricao = 2;
    QString cnpjcpf, agencia, conta, digitoConta;
    if (retorno.size() > 2 && retorno.at(1).startsWith(QLatin1Char('1'))) {
        const LineReader primeiro(retorno.at(1), 2);
        primeiro.requireLength(400);
        tipoInscricao = primeiro.number(2, 2);
        cnpjcpf = tipoInscricao == 1 ? primeiro.text(7, 11) : primeiro.text(4, 14);
        agencia = primeiro.trimmed(18, 4);
        conta = PadLeft(SomenteNumeros(primeiro.trimmed(22, 8) + primeiro.at(384)), fpTamanhoConta, QLatin1Char('0'));
        digitoConta = primeiro.text(385, 1);
    }
    b.DataCreditoLanc = dataArquivo;
    b.NumeroArquivo = numeroArquivo;
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);

    c.Nome = nome;
    if (!cnpjcpf.isEmpty()) {
        try {
            c.setCNPJCPF(cnpjcpf);
        } catch (const EVIRuBoleto&) {
            // a number the beneficiary refuses keeps the previous one
        }
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = QStringLiteral("0");
    c.setConta(conta);
    c.ContaDigito = digitoConta;
    c.CodigoCedente = codigoCedente;
    b.DataArquivo = dataArquivo;
    c.setTipoInscricao(tipoInscricao == 1 ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
}

bool TVIRuBancoSantander::AbreTituloRetorno400(const LineReader& linha)
{
    return linha.at(1) == QLatin1Char('1');
}

void TVIRuBancoSantander::LerDetalheRetorno400(const LineReader& l, TVIRuTitulo& t)
{
    const int tamanhoNossoNumero = boleto().LerNossoNumeroCompleto ? 8 : 7;
    l.number(63, tamanhoNossoNumero);   // a nosso número with letters is refused, not cut to its digits
    t.SeuNumero = l.text(38, 25);
    t.setNossoNumero(l.text(63, tamanhoNossoNumero));
    t.setCarteira(l.text(108, 1));
    t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(109, 2)));
    t.DataOcorrencia = l.date(111, 6);
    t.NumeroDocumento = l.text(117, 10);
    t.setVencimento(l.date(147, 6));
    t.setValorDocumento(l.amount(153, 13));
    t.EspecieDoc = CodEspecieDocToTipo(QString::number(l.number(174, 2)));
    t.ValorDespesaCobranca = l.amount(176, 13);
    t.ValorOutrasDespesas = l.amount(189, 13);
    t.ValorMoraJuros = l.amount(202, 13) + l.amount(267, 13);
    t.ValorIOF = l.amount(215, 13);
    t.ValorAbatimento = l.amount(228, 13);
    t.ValorDesconto = l.amount(241, 13);
    t.ValorRecebido = l.amount(254, 13);
    t.ValorOutrosCreditos = l.amount(280, 13);
    t.Aceite = l.at(294) == QLatin1Char('N') ? TVIRuAceiteTitulo::atNao : TVIRuAceiteTitulo::atSim;
    if (l.number(296, 6) != 0)
        t.DataCredito = l.date(296, 6);
    t.Sacado.NomeSacado = l.text(302, 36);

    if (l.number(135, 2) > 0) {
        for (int p = 137; p <= 143; p += 3) {
            if (l.raw(p, 3).trimmed().isEmpty())
                continue;
            t.MotivoRejeicaoComando.append(l.text(p, 3));
            t.DescricaoMotivoRejeicaoComando.append(
                CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(l.number(p, 3))));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// CNAB 240 return

void TVIRuBancoSantander::LerCabecalhoRetorno240(const LineReader& header)
{
    TVIRuBoleto& b = boleto();
    TVIRuCedente& c = cedente();
    if (header.numberOr(1, 3, -1) != fpNumero)
        throw EVIRuBoleto(b.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do banco\r\n") + fpNome);
    header.requireLength(240);
    const bool pessoaFisica = header.at(17) == QLatin1Char('1');
    const QString cnpjcpf = pessoaFisica ? header.text(22, 11) : header.text(19, 14);
    const QString agencia = header.text(33, 4);
    const QString agenciaDigito = header.text(37, 1);
    const QString conta = PadLeft(SomenteNumeros(header.raw(38, 9)), fpTamanhoConta, QLatin1Char('0'));
    const QString contaDigito = header.text(47, 1);
    const QString codigoCedente = header.text(53, 9);
    const QString nome = header.text(73, 30);
    const QDate dataArquivo = header.date(144, 8);
    const int numeroArquivo = int(header.number(158, 6));
    ValidarDadosRetorno(agencia, conta, cnpjcpf, false);

    c.Nome = nome;
    c.CodigoCedente = codigoCedente;
    try {
        c.setCNPJCPF(cnpjcpf);
    } catch (const EVIRuBoleto&) {
        // a number the beneficiary refuses keeps the previous one
    }
    c.setAgencia(agencia);
    c.AgenciaDigito = agenciaDigito;
    c.setConta(conta);
    c.ContaDigito = contaDigito;
    c.setTipoInscricao(pessoaFisica ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica);
    b.DataArquivo = dataArquivo;
    b.NumeroArquivo = numeroArquivo;
}

void TVIRuBancoSantander::LerSegmentoTRetorno240(const LineReader& l, TVIRuTitulo& t)
{
    const QString codigo = l.text(16, 2);
    l.number(16, 2);
    static constexpr Cnab::Code<const char*, T> kDiretos[] = {
        {"03", T::toRetornoRegistroRecusado}, {"26", T::toRetornoInstrucaoRejeitada},
        {"30", T::toRetornoAlteracaoDadosRejeitados}, {"17", T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
        {"04", T::toRetornoTransferenciaCarteiraEntrada}, {"05", T::toRetornoTransferenciaCarteiraBaixa},
        {"19", T::toRetornoRecebimentoInstrucaoProtestar}, {"20", T::toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", T::toRetornoEntradaEmCartorio}, {"24", T::toRetornoRetiradoDeCartorio},
        {"25", T::toRetornoBaixaPorProtesto}, {"27", T::toRetornoAlteracaoUsoCedente},
        {"28", T::toRetornoDebitoTarifas}, {"29", T::toRetornoOcorrenciasDoSacado},
        {"32", T::toRetornoIOFInvalido}, {"51", T::toRetornoTituloDDAReconhecidoPagador},
        {"52", T::toRetornoTituloDDANaoReconhecidoPagador}, {"53", T::toRetornoTituloDDARecusadoCIP},
    };
    bool motivos = false;
    for (const auto& row : kDiretos) {
        if (codigo == QLatin1String(row.key)) {
            t.OcorrenciaOriginal.Tipo = row.value;
            motivos = row.value == T::toRetornoRegistroRecusado || row.value == T::toRetornoInstrucaoRejeitada
                || row.value == T::toRetornoAlteracaoDadosRejeitados
                || row.value == T::toRetornoLiquidadoAposBaixaOuNaoRegistro;
        }
    }
    static constexpr const char* kPelaTabela[] = {"06", "09", "02", "11", "12", "13", "14"};
    for (const char* k : kPelaTabela) {
        if (codigo == QLatin1String(k)) {
            t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(l.number(16, 2)));
            motivos = codigo == QLatin1String("06") || codigo == QLatin1String("09");
        }
    }

    // The whole nosso número has its check digit: thirteen digits, for this line only.
    const int maximo = fpTamanhoMaximoNossoNum;
    fpTamanhoMaximoNossoNum = boleto().LerNossoNumeroCompleto ? 13 : 12;
    try {
        t.setNossoNumero(DefineNossoNumeroRetorno(l));
    } catch (...) {
        fpTamanhoMaximoNossoNum = maximo;
        throw;
    }
    fpTamanhoMaximoNossoNum = maximo;

    t.setCarteira(l.text(54, 1));
    t.NumeroDocumento = l.text(55, 15);
    t.setVencimento(l.date(70, 8));
    t.setValorDocumento(l.amount(78, 15));
    t.SeuNumero = l.text(101, 25);
    t.Sacado.Pessoa = l.at(128) == QLatin1Char('1') ? TVIRuPessoa::pFisica : TVIRuPessoa::pJuridica;
    t.Sacado.CNPJCPF = t.Sacado.Pessoa == TVIRuPessoa::pFisica ? l.trimmed(133, 11) : l.trimmed(129, 15);
    t.Sacado.NomeSacado = l.trimmed(144, 40);
    t.ValorDespesaCobranca = l.amount(194, 15);
    if (!motivos)
        return;
    for (int p = 209; p <= 217; p += 2) {
        // A slot without a number above zero holds no motive.
        const std::optional<qint64> v = LerInteiro(l.raw(p, 2).trimmed());
        if (!v || *v <= 0)
            continue;
        t.MotivoRejeicaoComando.append(l.text(p, 2));
        t.DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, int(*v)));
    }
}

void TVIRuBancoSantander::LerSegmentoURetorno240(const LineReader& l, TVIRuTitulo& t)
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
        t.DataOcorrencia = l.date(138, 8);
        t.DataCredito = l.date(146, 8);
    } else if (segmento == QLatin1Char('Y') && l.raw(18, 2) == u"03") {
        const QString url = l.trimmed(82, 77);
        const QString txId = l.trimmed(159, 35);
        if (!url.isEmpty() && !txId.isEmpty())
            t.QrCode().PIXQRCodeDinamico(url, txId, t);
    }
}

// ---------------------------------------------------------------------------------------------
// Code tables

namespace bancosantander {
namespace {

using Tipo = Cnab::Code<int, T>;
using Texto = Cnab::Code<int, const char16_t*>;
using Comando = Cnab::Code<T, const char*>;

// Return occurrences: the layout's own rows are looked at first, then the rows both share.
// The DDA events are read under both numberings the bank has used (35-37 and 51-53); each
// layout writes and describes them under its own.
constexpr Tipo kOcorrencias240[] = {
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro}, {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto}, {26, T::toRetornoInstrucaoRejeitada},
    {51, T::toRetornoTituloDDAReconhecidoPagador}, {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP}, {35, T::toRetornoTituloDDAReconhecidoPagador},
    {36, T::toRetornoTituloDDANaoReconhecidoPagador}, {37, T::toRetornoTituloDDARecusadoCIP},
    {91, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
constexpr Tipo kOcorrencias400[] = {
    {17, T::toRetornoLiquidadoEmCartorio}, {24, T::toRetornoCustasCartorio},
    {25, T::toRetornoRecebimentoInstrucaoProtestar}, {26, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {35, T::toRetornoTituloDDAReconhecidoPagador}, {36, T::toRetornoTituloDDANaoReconhecidoPagador},
    {37, T::toRetornoTituloDDARecusadoCIP}, {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador}, {53, T::toRetornoTituloDDARecusadoCIP},
    {62, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
constexpr Tipo kOcorrenciasComuns[] = {
    {1, T::toRetornoTituloNaoExiste}, {2, T::toRetornoRegistroConfirmado}, {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada}, {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado}, {7, T::toRetornoLiquidadoPorConta}, {8, T::toRetornoLiquidadoSaldoRestante},
    {9, T::toRetornoBaixaAutomatica}, {10, T::toRetornoBaixadoInstAgencia}, {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido}, {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado}, {15, T::toRetornoProtestado}, {16, T::toRetornoTituloJaBaixado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar}, {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoEncaminhadoACartorio}, {22, T::toRetornoRetiradoDeCartorio},
    {23, T::toRetornoEntradaEmCartorio}, {27, T::toRetornoAlteracaoUsoCedente}, {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado}, {30, T::toRetornoAlteracaoDadosRejeitados},
    {32, T::toRetornoIOFInvalido}, {38, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal},
};

constexpr Texto kDescricoes240[] = {
    {17, u"17-Liq. Após Baixa/Liq.Tít. não Registrado"}, {24, u"24-Retirada de Cartório/Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"}, {26, u"26-Instrução Rejeitada"},
    {51, u"51-Título DDA Reconhecido Pelo Sacado"}, {52, u"52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, u"53-Título DDA Recusado Pela CIP"},
};
constexpr Texto kDescricoes400[] = {
    {17, u"17-Liquidado em Cartório"}, {24, u"24-Custas de Cartório"}, {25, u"25-Protestar Título"},
    {26, u"26-Sustar Protesto"}, {35, u"35-Título DDA Reconhecido Pelo Sacado"},
    {36, u"36-Título DDA Não Reconhecido Pelo Sacado"}, {37, u"37-Título DDA Recusado Pela CIP"},
};
constexpr Texto kDescricoesComuns[] = {
    {1, u"01-Título Não Existe"},
    {2, u"02-Entrada Tít.Confirmada"},
    {3, u"03-Entrada Tít.Rejeitada"},
    {4, u"04-Transf. de Carteira/Entrada"},
    {5, u"05-Transf. de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Liquidação por Conta"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Tít.Baix.Conf.Instrução"},
    {11, u"11-Em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Prorrogação de Vencimento"},
    {15, u"15-Confirmação de Protesto"},
    {16, u"16-Tít.Já Baixado/Liquidado"},
    {19, u"19-Recebimento da Instrução Protesto"},
    {20, u"20-Recebimento da Instrução Não Protestar"},
    {21, u"21-Tít. Enviado a Cartório"},
    {22, u"22-Tít. Retirado de Cartório"},
    {23, u"23-Remessa a Cartório"},
    {27, u"27-Confirmação alt.de outros dados"},
    {28, u"28-Débito de tarifas e custas"},
    {29, u"29-Ocorrência do sacado"},
    {30, u"30-Alteração de dados rejeitada"},
    {32, u"32-Código IOF Inválido"},
    {38, u"38-Recebimento da Instrução Não Protestar"},
};

// Remittance movements: the same codes in both layouts, except those only CNAB 240 knows.
constexpr Comando kComandos[] = {
    {T::toRemessaBaixar, "02"}, {T::toRemessaConcederAbatimento, "04"}, {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"}, {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "18"}, {T::toRemessaAlterarNumeroControle, "08"},
    {T::toRemessaAlterarControleParticipante, "07"}, {T::toRemessaNaoProtestar, "98"},
    {T::toRemessaAlterarValorMinimo, "48"}, {T::toRemessaAlterarValorMaximo, "49"},
    {T::toRemessaAlteracaoValorNominal, "47"},
};
constexpr Comando kComandos240[] = {
    {T::toRemessaConcederDesconto, "10"}, {T::toRemessaCancelarDesconto, "11"},
    {T::toRemessaAlterarOutrosDados, "31"},
};
constexpr Tipo kComandosLidos[] = {
    {2, T::toRemessaBaixar}, {4, T::toRemessaConcederAbatimento}, {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento}, {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle}, {9, T::toRemessaProtestar}, {10, T::toRemessaConcederDesconto},
    {11, T::toRemessaCancelarDesconto}, {18, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaAlterarOutrosDados}, {47, T::toRemessaAlteracaoValorNominal},
    {48, T::toRemessaAlterarValorMinimo}, {49, T::toRemessaAlterarValorMaximo}, {98, T::toRemessaNaoProtestar},
};

constexpr Texto kRejeicoes240[] = {
    {1, u"Codigo do banco invalido"},
    {2, u"Codigo do registro detalhe invalido"},
    {3, u"Codigo do segmento invalido"},
    {4, u"Codigo do movimento nao permitido para carteira"},
    {5, u"Codigo de movimento invalido"},
    {6, u"Tipo/numero de inscricao do beneficiário invalidos"},
    {7, u"Agencia/Conta/DV invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {11, u"Forma de cadastramento do titulo invalido"},
    {12, u"Tipo de documento invalido"},
    {13, u"Identificacao da emissao do bloqueto invalida"},
    {14, u"Identificacao da distribuicao do bloqueto invalida"},
    {15, u"Caracteristicas da cobranca incompativeis"},
    {16, u"Data de vencimento invalida"},
    {17, u"Data de vencimento anterior a data de emissao"},
    {18, u"Vencimento fora do prazo de operacao"},
    {19, u"Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, u"Valor do titulo invalido"},
    {21, u"Especie do titulo invalida"},
    {22, u"Especie nao permitida para a carteira"},
    {23, u"Aceite invalido"},
    {24, u"Data da emissao invalida"},
    {25, u"Data da emissao posterior a data"},
    {26, u"Codigo de juros de mora invalido"},
    {27, u"Valor/Taxa de juros de mora invalido"},
    {28, u"Codigo do desconto invalido"},
    {29, u"Valor do desconto maior ou igual ao valor do titulo "},
    {30, u"Desconto a conceder nao confere"},
    {31, u"Concessao de desconto - ja existe desconto anterior"},
    {32, u"Valor do IOF invalido"},
    {33, u"Valor do abatimento invalido"},
    {34, u"Valor do abatimento maior ou igual ao valor do titulo"},
    {35, u"Abatimento a conceder nao confere"},
    {36, u"Concessao de abatimento - ja existe abatimento anterior"},
    {37, u"Codigo para protesto invalido"},
    {38, u"Prazo para protesto invalido"},
    {39, u"Pedido de protesto nao permitido para o titulo"},
    {40, u"Titulo com ordem de protesto emitida"},
    {41, u"Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, u"Codigo para baixa/devolucao invalido"},
    {43, u"Prazo para baixa/devolucao invalido"},
    {44, u"Codigo da moeda invalido"},
    {45, u"Nome do pagador nao informado"},
    {46, u"Tipo/numero de inscricao do pagador invalidos"},
    {47, u"Endereco do pagador nao informado"},
    {48, u"CEP invalido"},
    {49, u"CEP sem praca de cobranca /nao localizado"},
    {50, u"CEP referente a um Banco Correspondente"},
    {51, u"CEP incompativel com a unidade da federacao"},
    {52, u"Unidade da federacao invalida"},
    {53, u"Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, u"Sacador/Avalista nao informado"},
    {55, u"Nosso numero no Banco Correspondente nao informado"},
    {56, u"Codigo do Banco Correspondente nao informado"},
    {57, u"Codigo da multa invalido"},
    {58, u"Data da multa invalida"},
    {59, u"Valor/Percentual da multa invalido"},
    {60, u"Movimento para titulo nao cadastrado"},
    {61, u"Alteracao da agencia cobradora/dv invalida"},
    {62, u"Tipo de impressao invalido"},
    {63, u"Entrada para titulo ja cadastrado"},
    {64, u"Numero da linha invalido"},
    {65, u"A espécie de título não permite a instrução"},
    {72, u"Entrada de título Sem Registro"},
    {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, u"Data de Desconto Inválida"},
};
constexpr Texto kCanais240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Por conta"},
    {3, u"03-No próprio banco"},
    {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"},
    {6, u"06-Arquivo magnético"},
    {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"},
    {9, u"09-Pagamento Parcial"},
};
constexpr Texto kMotivos400[] = {
    {1, u"001-NOSSO NUMERO NAO NUMERICO"},
    {2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, u"003-DATA VENCIMENTO NAO NUMERICA"},
    {4, u"004-CONTA COBRANCA NAO NUMERICA"},
    {5, u"005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, u"006-CODIGO DA CARTEIRA INVALIDO"},
    {7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, u"008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, u"009-UNIDADE DE VALOR INVALIDA"},
    {10, u"010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {11, u"011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {12, u"012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, u"013-VALOR DO TITULO NAO NUMERICO"},
    {14, u"014-VALOR DE MORA NAO NUMERICO"},
    {15, u"015-DATA EMISSAO NÃO NUMERICA"},
    {16, u"016-DATA DE VENCIMENTO INVALIDA"},
    {17, u"017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {18, u"018-VALOR DO IOC NAO NUMERICO"},
    {19, u"019-NUMERO DO CEP NAO NUMERICO"},
    {20, u"020-TIPO INSCRICAO NAO NUMERICO"},
    {21, u"021-NUMERO DO CGC OU CPF NAO NUMERICO"},
    {22, u"022-CODIGO OCORRENCIA INVALIDO"},
    {24, u"024-TOTAL PARCELA NAO NUMERICO"},
    {25, u"025-VALOR DESCONTO NAO NUMERICO"},
    {26, u"026-CODIGO BANCO COBRADOR INVALIDO"},
    {27, u"027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {28, u"028-NUMERO PARCELAS CARNE ZERADO"},
    {29, u"029-VALOR DE MORA INVALIDO"},
    {30, u"030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {39, u"039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {41, u"041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, u"042-CONTA COBRANCA INVALIDA"},
    {43, u"043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {44, u"044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {45, u"045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {46, u"046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {47, u"047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {48, u"048-CARNE COM PARCELAS COM ERRO"},
    {49, u"049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {51, u"051-TITULO NAO ENCONTRADO"},
    {52, u"052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {53, u"053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {54, u"054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {55, u"055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {56, u"056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {57, u"057-CEP DO SACADO INCORRETO"},
    {58, u"058-CGC/CPF INCORRETO"},
    {59, u"059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES"},
    {60, u"060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {61, u"061-CEDENTE SEM CARTA DE PROTESTO"},
    {62, u"062-SACADO NAO PROTESTAVEL"},
    {63, u"063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {64, u"064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {65, u"065-PEDIDO SUSTACAO JA SOLICITADO"},
    {66, u"066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {67, u"067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {68, u"068-TIPO DE VENCIMENTO INVALIDO"},
    {69, u"069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {70, u"070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {71, u"071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {72, u"072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {73, u"073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {74, u"074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {75, u"075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {76, u"076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {77, u"077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {78, u"078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {79, u"079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {80, u"080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {81, u"081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {82, u"082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {84, u"084-JA EXISTE SEGUNDO DESCONTO"},
    {85, u"085-JA EXISTE TERCEIRO DESCONTO"},
    {86, u"086-DATA SEGUNDO DESCONTO INVALIDA"},
    {87, u"087-DATA TERCEIRO DESCONTO INVALIDA"},
    {89, u"089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {90, u"090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {91, u"091-JA EXISTE CONCESSAO DE DESCONTO"},
    {92, u"092-NOSSO NUMERO JA CADASTRADO"},
    {93, u"093-VALOR DO TITULO NAO INFORMADO"},
    {94, u"094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {95, u"095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {96, u"096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    {97, u"097-ESPECIE DOCTO NAO PERMITE IOC ZERADO"},
    {98, u"098-DATA EMISSAO INVALIDA"},
    {99, u"099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {100, u"100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {101, u"101-NOME DO SACADO NÃO INFORMADO"},
    {102, u"102-ENDERECO DO SACADO NÃO INFORMADO"},
    {103, u"103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {104, u"104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {105, u"105-TIPO INSCRICAO NÃO EXISTE"},
    {106, u"106-CGC/CPF NAO INFORMADO"},
    {107, u"107-UNIDADE DA FEDERACAO INCORRETA"},
    {108, u"108-DIGITO CGC/CPF INCORRETO"},
    {109, u"109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {110, u"110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {111, u"111-DATA  DESCONTO NAO NUMERICA"},
    {112, u"112-VALOR DESCONTO NAO INFORMADO"},
    {113, u"113-VALOR DESCONTO INVALIDO"},
    {114, u"114-VALOR ABATIMENTO NAO INFORMADO"},
    {115, u"115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {116, u"116-DATA MULTA NAO NUMERICA"},
    {117, u"117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {118, u"118-DATA MULTA NAO INFORMADA"},
    {119, u"119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {120, u"120-PERCENTUAL MULTA NAO NUMERICO"},
    {121, u"121-PERCENTUAL MULTA NAO INFORMADO"},
    {122, u"122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {123, u"123-CEP DO SACADO NAO NUMERICO"},
    {124, u"124-CEP SACADO NAO ENCONTRADO"},
    {126, u"126-CODIGO P. BAIXA / DEVOL. INVALIDO"},
    {127, u"127-CODIGO P. BAIXA / DEVOL. NAO NUMERICA"},
    {128, u"128-CODIGO PROTESTO INVALIDO"},
    {129, u"129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {130, u"130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {131, u"131-FORMA DE CADASTRAMENTO INVALIDA"},
    {132, u"132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {133, u"133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {134, u"134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {135, u"135-CODIGO DO MOV. REMESSA INVALIDO"},
    {136, u"136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {138, u"138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {140, u"140-COD. SEQUEC.DO REG. DETALHE INVALIDO"},
    {141, u"141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {142, u"142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {144, u"144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {145, u"145-TIPO DE DOCUMENTO INVALIDO"},
    {146, u"146-CODIGO P. PROTESTO NAO NUMERICO"},
    {147, u"147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {148, u"148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {149, u"149-CODIGO DE MORA INVALIDO"},
    {150, u"150-CODIGO DE MORA NAO NUMERICO"},
    {151, u"151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {152, u"152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {154, u"154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {155, u"155-VL. MORA INVALIDO P. COD.MORA 4"},
    {156, u"156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {157, u"157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {158, u"158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {160, u"160-BAIRRO DO SACADO NAO INFORMADO"},
    {161, u"161-TIPO INSC.CPF/CGC SACADOR/AVAL.NAO NUM."},
    {162, u"162-INDICADOR DE CARNE NAO NUMERICO"},
    {163, u"163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {164, u"164-NUMERO DO PLANO NAO NUMERICO"},
    {165, u"165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {166, u"166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {167, u"167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {168, u"168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {169, u"169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {170, u"170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {199, u"199-TIPO INSC.CGC/CPF SACADOR.AVAL.INVAL."},
    {200, u"200-NUM.INSC.(CGC)SACADOR/AVAL.NAO NUMERICO"},
    {201, u"201-ALT. DO CONTR. PARTICIPANTE INVALIDO"},
    {202, u"202-ALT. DO SEU NUMERO INVALIDA"},
    {218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {219, u"219-BCO COMPENSACAO INVALIDO (D3Q)"},
    {220, u"220-NUM. DO LOTE REMESSA NAO NUMERICO(D3Q)"},
    {221, u"221-NUM. SEQ. REG. NO LOTE (D3Q)"},
    {222, u"222-TIPO INSC.SACADO NAO NUMERICO (D3Q)"},
    {223, u"223-TIPO INSC.SACADO INVALIDO (D3Q)"},
    {224, u"224-NUM.INSC.SACADO NAO NUMERICO (D3Q)"},
    {225, u"225-NUM.INSC.SAC.INV.P.TIPO INSC.0 E 9(D3Q)"},
    {226, u"226-NUM.BCO COMPENSACAO NAO NUMERICO (D3R)"},
    {228, u"228-NUM. LOTE REMESSA NAO NUMERICO (D3R)"},
    {229, u"229-NUM. SEQ. REG. LOTE NAO NUMERICO (D3R)"},
    {246, u"246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {247, u"247-COD. BANCO COMPENSACAO INVALIDO (D3S)"},
    {248, u"248-NUM.LOTE REMESSA NAO NUMERICO (D3S)"},
    {249, u"249-NUM.SEQ.DO REG.LOTE NAO NUMERICO (D3S)"},
    {250, u"250-NUM.IDENT.DE IMPRESSAO NAO NUMERICO(D3S)"},
    {251, u"251-NUM.IDENT.DE IMPRESSAO INVALIDO (D3S)"},
    {252, u"252-NUM.LINHA IMPRESSA NAO NUMERICO(D3S)"},
    {253, u"253-COD.MSG. P.REC. SAC. NAO NUMERICO (D3S)"},
    {254, u"254-COD.MSG.P.REC.SACADO INVALIDO(D3S)"},
    {258, u"258-VL.MORA NAO NUMERICO P.COD=4(D3P)"},
    {259, u"259-CAD.TXPERM.SK.INV.P.COD.MORA=4(D3P)"},
    {260, u"260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"},
    {261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

}  // namespace
}  // namespace bancosantander

TVIRuTipoOcorrencia TVIRuBancoSantander::CodOcorrenciaToTipo(int codigo)
{
    const std::optional<T> doLayout = bancosantander::c240(layout())
        ? Cnab::lookup(bancosantander::kOcorrencias240, codigo)
        : Cnab::lookup(bancosantander::kOcorrencias400, codigo);
    if (doLayout)
        return *doLayout;
    return Cnab::lookup(bancosantander::kOcorrenciasComuns, codigo).value_or(T::toRetornoOutrasOcorrencias);
}

QString TVIRuBancoSantander::TipoOcorrenciaToCod(TVIRuTipoOcorrencia tipo)
{
    const std::optional<int> doLayout = bancosantander::c240(layout())
        ? Cnab::reverseLookup(bancosantander::kOcorrencias240, tipo)
        : Cnab::reverseLookup(bancosantander::kOcorrencias400, tipo);
    if (doLayout)
        return ZeroFill(*doLayout, 2);
    if (const std::optional<int> comum = Cnab::reverseLookup(bancosantander::kOcorrenciasComuns, tipo))
        return ZeroFill(*comum, 2);
    return QStringLiteral("02");
}

QString TVIRuBancoSantander::TipoOcorrenciaToDescricao(TVIRuTipoOcorrencia tipo)
{
    const int codigo = int(LerInteiro(TipoOcorrenciaToCod(tipo)).value_or(0));
    const std::optional<QString> doLayout = bancosantander::c240(layout())
        ? Cnab::lookup(bancosantander::kDescricoes240, codigo)
        : Cnab::lookup(bancosantander::kDescricoes400, codigo);
    if (doLayout)
        return *doLayout;
    // A type this layout never reports has no text, though it is written as "02".
    if (!(bancosantander::c240(layout()) ? Cnab::reverseLookup(bancosantander::kOcorrencias240, tipo)
                                         : Cnab::reverseLookup(bancosantander::kOcorrencias400, tipo))
        && !Cnab::reverseLookup(bancosantander::kOcorrenciasComuns, tipo))
        return {};
    return Cnab::lookup(bancosantander::kDescricoesComuns, codigo).value_or(QString());
}

TVIRuTipoOcorrencia TVIRuBancoSantander::CodOcorrenciaToTipoRemessa(int codigo)
{
    return Cnab::lookup(bancosantander::kComandosLidos, codigo).value_or(T::toRemessaRegistrar);
}

QString TVIRuBancoSantander::TipoOcorrenciaToCodRemessa(TVIRuTipoOcorrencia tipo)
{
    if (const std::optional<QString> comum = Cnab::lookup(bancosantander::kComandos, tipo))
        return *comum;
    if (bancosantander::c240(layout()))
        if (const std::optional<QString> proprio = Cnab::lookup(bancosantander::kComandos240, tipo))
            return *proprio;
    return QStringLiteral("01");
}

QString TVIRuBancoSantander::CodMotivoRejeicaoToDescricao(TVIRuTipoOcorrencia tipo, int motivo)
{
    if (!bancosantander::c240(layout()))
        return Cnab::lookup(bancosantander::kMotivos400, motivo)
            .value_or(ZeroFill(motivo, 3) + QStringLiteral(" - Outros Motivos"));
    switch (tipo) {
    case T::toRetornoComandoRecusado:
    case T::toRetornoRegistroRecusado:
        return Cnab::lookup(bancosantander::kRejeicoes240, motivo).value_or(QString());
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoEmCartorio:
    case T::toRetornoLiquidadoPorConta:
    case T::toRetornoLiquidadoSaldoRestante:
    case T::toRetornoLiquidadoSemRegistro:
        return Cnab::lookup(bancosantander::kCanais240, motivo).value_or(QString());
    default:
        return ZeroFill(motivo, 2) + QStringLiteral(" - Outros Motivos");
    }
}

QString TVIRuBancoSantander::CodEspecieDocToTipo(const QString& codigo)
{
    static constexpr Cnab::Code<int, const char*> kEspecies[] = {
        {1, "DM"}, {2, "NP"}, {3, "NS"}, {5, "RC"}, {6, "DS"}, {7, "LS"}, {8, "BDP"}, {19, "BCC"},
    };
    return Cnab::lookup(kEspecies, int(LerInteiro(codigo.trimmed()).value_or(0))).value_or(QString());
}

#include "sales/printing/davtextlayouts.h"

#include "core/formatting.h"

#include <QDate>

namespace DavTextLayouts {

using namespace TextLayout;
using namespace Qt::StringLiterals;

namespace {

const QString kSep48 = QString(48, u'-');
const Scope kItem = Scope::Item;
const Scope kStore = Scope::Store;
const Scope kLookup = Scope::Lookup;

Line sep()
{
    return line(kSep48);
}

Condition sellerFound()
{
    return present(QStringLiteral("FUN_APELIDO"), kLookup);
}

Line sellerLine(const QString& caption)
{
    return line({lit(caption), text(QStringLiteral("FUN_APELIDO"), kLookup)}, sellerFound());
}

Condition discount()
{
    return positive(QStringLiteral("VEN_TOTALDESC"));
}

Condition firstPrint()
{
    return equals(QStringLiteral("VEN_IMP_COMPVENDA"), QStringLiteral("N"));
}

Condition walkIn()
{
    return below(QStringLiteral("CLI_CODIGO"), 2);
}

Piece description(int width)
{
    return col(QStringLiteral("PRO_DESCRICAO"), width, kItem, 0, width);
}

// The usual continuation: 14 blanks and characters 35 to 68.
Line continuation(bool filled)
{
    return line({lit(QString(14, u' ')), col(QStringLiteral("PRO_DESCRICAO"), filled ? 34 : 0, kItem, 34, 34)},
                longer(QStringLiteral("PRO_DESCRICAO"), 34));
}

Piece operation(const QHash<QString, QString>& map, const QString& otherwise)
{
    return mapped(QStringLiteral("IVD_OPERACAO"), map, otherwise);
}

Piece itemMoney(const QString& name, int width)
{
    return money(name, width, kItem);
}

std::vector<Line> fiscalNotices(const QString& first)
{
    return {line(first), line(QStringLiteral("         NAO E VALIDO COMO RECIBO E COMO        ")),
            line(QStringLiteral("            GARANTIA DE MERCADORIA              "))};
}

Block lines(std::vector<Line> ls)
{
    Block b;
    b.lines = std::move(ls);
    return b;
}

// The items with colour, operation, supplying store and unit (41, 46, 47), after `head`.
void colourItems(Layout& l, std::vector<Line> head, bool storeQuantity)
{
    head.push_back(sep());
    head.push_back(line(QStringLiteral("CODIGO        DESCRICAO                         ")));
    head.push_back(line(QStringLiteral("COR      OP LJ UN      QUANT     PRECO     TOTAL")));
    head.push_back(sep());
    l.blocks.push_back(lines(std::move(head)));
    l.blocks.push_back(items({
        line({col(QStringLiteral("PRO_CODIGO"), 13), lit(QStringLiteral(" ")), description(34)}),
        continuation(true),
        line({col(QStringLiteral("PRO_COR"), 8, kItem, 0, 8),
              operation({{u"V"_s, u" VD "_s}, {u"T"_s, u" TR "_s}, {u"S"_s, u" SV "_s}}, QStringLiteral(" DV ")),
              zeros(QStringLiteral("LOJ_CODIGO"), 2, kItem), lit(QStringLiteral(" ")),
              col(QStringLiteral("PRO_UNIDADE"), 2, kItem, 0, 2), lit(QStringLiteral(" ")),
              quantity(QStringLiteral("IVD_QTDE"), 10, storeQuantity), lit(QStringLiteral(" ")),
              itemMoney(QStringLiteral("IVD_PRECO"), 9), lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_TOTAL"), 9)}),
    }));
}

// 41: the stub, the items with colour, operation, store and unit, and (a), (b), (a+b).
Layout make41()
{
    Layout l;
    l.code = QStringLiteral("41");
    std::vector<Line> head = {
        line(QStringLiteral("-------------------------------------------MV.41")),
        line({lit(QStringLiteral("NUMERO.....: ")), text(QStringLiteral("VEN_NUMERO"))}),
        line({lit(QStringLiteral("VLR.LIQUIDO: ")), money(QStringLiteral("VEN_TOTALLIQUIDO"))}),
        sep(),
        line(QStringLiteral("-   -   -   -   -   -   -   -   -   -   -   -  -")),
        sep(),
        line(QStringLiteral("           DOCUMENTO AUXILIAR DE VENDA          ")),
        sep(),
        line({lit(QStringLiteral("NUM: ")), zeros(QStringLiteral("VEN_NUMERO"), 8), lit(QStringLiteral(" - DT: ")),
              date(QStringLiteral("VEN_DATA")), lit(QStringLiteral(" - HR: ")), time(QStringLiteral("VEN_HORA"))}),
        sellerLine(QStringLiteral("VENDEDOR: ")),
        sep(),
    };
    for (Line& n : fiscalNotices(QStringLiteral("NAO E DOCUMENTO FISCAL, NAO COMPROVA PAGAMENTO  ")))
        head.push_back(std::move(n));
    colourItems(l, std::move(head), false);
    l.blocks.push_back(lines({
        sep(),
        line({lit(QStringLiteral("         VALOR BRUTO-----> R$")), money(QStringLiteral("VEN_TOTALBRUTO"), 11)}),
        line({lit(QStringLiteral("      VALOR DO DESCONTO--> R$")), money(QStringLiteral("VEN_TOTALDESC"), 11)},
             discount()),
        line({lit(QStringLiteral("      VALOR LIQUIDO(a)----> R$")), money(QStringLiteral("VEN_TOTALLIQUIDO"), 11)},
             either(discount(), negative(QStringLiteral("VEN_TOTALLIQUIDO")))),
        sep(),
        line({lit(QStringLiteral("    VALOR ADIANTADO(b)----> R$")), money(QStringLiteral("VEN_PORCONTA"), 11)},
             positive(QStringLiteral("VEN_PORCONTA"))),
        line({lit(QStringLiteral("      VALOR A PAGAR(a+b)--> R$")), money(QStringLiteral("VEN_TOTALPAGAR"), 11)},
             positive(QStringLiteral("VEN_PORCONTA"))),
        sep(),
        line(QStringLiteral("    E VEDADA A AUTENTICACAO DESTE DOCUMENTO     ")),
        line(QStringLiteral("            NAO E DOCUMENTO FISCAL              ")),
        sep(),
    }));
    return l;
}

// 43, text: company and phone instead of a store header, the customer before the items.
Layout make43()
{
    Layout l;
    l.code = QStringLiteral("43");
    l.blocks.push_back(lines({
        line(QStringLiteral("M. 43")),
        line(QStringLiteral("*********DOCUMENTO AUXILIAR DE VENDA************")),
        sep(),
        line({lit(QStringLiteral("EMPRESA: ")), text(QStringLiteral("LOJ_FANTASIA"), kStore)}),
        line({lit(QStringLiteral("FONE...: ")), text(QStringLiteral("LOJ_FONE"), kStore), lit(QStringLiteral("-")),
              text(QStringLiteral("MUN_NOME"), kStore), lit(QStringLiteral("-")), text(QStringLiteral("LOJ_UF"), kStore)}),
        sep(),
        line({lit(QStringLiteral("NUMERO..: ")), zeros(QStringLiteral("VEN_NUMERO"), 7), lit(QStringLiteral("-DT/HR.: ")),
              date(QStringLiteral("VEN_DATA")), lit(QStringLiteral("-")), time(QStringLiteral("VEN_HORA"))}),
        sellerLine(QStringLiteral("VENDEDOR: ")),
        sep(),
        line({lit(QStringLiteral("CLIENTE.: ")), text(QStringLiteral("VEN_FANTCLI"))}, walkIn()),
        line({lit(QStringLiteral("CLIENTE.: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral(" - ")),
              text(QStringLiteral("CLI_NOME"))}, unless(walkIn())),
        line({lit(QStringLiteral("APELIDO.: ")), text(QStringLiteral("VEN_FANTCLI"))}, unless(walkIn())),
        line({lit(QStringLiteral("ENDERECO: ")), text(QStringLiteral("CLI_ENDERECO")), lit(QStringLiteral(",")),
              text(QStringLiteral("CLI_NUMERO"))}, unless(walkIn())),
        line({lit(QStringLiteral("BAIRRO..: ")), text(QStringLiteral("CLI_BAIRRO"))}, unless(walkIn())),
        line({lit(QStringLiteral("CPF/CNPJ: ")), text(QStringLiteral("CLI_CPF_CNPJ"))}, unless(walkIn())),
        line({lit(QStringLiteral("FONE/CEL: ")), text(QStringLiteral("CLI_FONE")), lit(QStringLiteral("/")),
              text(QStringLiteral("CLI_CELULAR"))}, unless(walkIn())),
        sep(),
        line(QStringLiteral("CODIGO        DESCRICAO                         ")),
        line(QStringLiteral("        TP     QUANT UND     PRECO         TOTAL")),
        sep(),
    }));
    l.blocks.push_back(items({
        line({col(QStringLiteral("PRO_CODIGO"), 13), lit(QStringLiteral(" ")), description(34)}),
        continuation(false),
        line({lit(QString(8, u' ')), operation({{u"V"_s, u"VD"_s}, {u"T"_s, u"TR"_s}}, QStringLiteral("DV")),
              lit(QStringLiteral(" ")), quantity(QStringLiteral("IVD_QTDE"), 9, false), lit(QStringLiteral(" ")),
              col(QStringLiteral("PRO_UNIDADE"), 3), lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_PRECO"), 9),
              lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_TOTAL"), 12)}),
    }));
    l.blocks.push_back(lines({
        sep(),
        line({lit(QStringLiteral("            VALOR DA VENDA-----> R$")), money(QStringLiteral("VEN_TOTALBRUTO"), 11)}),
        line({lit(QStringLiteral("            VALOR DO DESCONTO--> R$")), money(QStringLiteral("VEN_TOTALDESC"), 11)},
             discount()),
        line({lit(QStringLiteral("            VALOR LIQUIDO------> R$")), money(QStringLiteral("VEN_TOTALLIQUIDO"), 11)}),
        sep(),
        line(QStringLiteral("ASSINATURA:                                     ")),
        line(QStringLiteral("          --------------------------------------")),
        line(QString(48, u' ')),
        line(QStringLiteral("                      DOCUMENTO SEM VALOR FISCAL")),
    }));
    return l;
}

// The notes in slices of 40, when there are notes.
std::vector<Line> notes()
{
    const Condition has = present(QStringLiteral("VEN_OBS"));
    std::vector<Line> ls = {line({lit(QStringLiteral("OBS...: ")), col(QStringLiteral("VEN_OBS"), 0, Scope::Header, 0, 40)}, has)};
    for (int from = 40; from <= 120; from += 40)
        ls.push_back(line({lit(QString(8, u' ')), col(QStringLiteral("VEN_OBS"), 0, Scope::Header, from, 40)}, has));
    return ls;
}

// 49: framed store block, items by reference with the patient line, framed customer block.
Layout make49()
{
    Layout l;
    l.code = QStringLiteral("49");
    l.recording = Recording::ConfirmKind;
    l.blocks.push_back(lines({
        line(QStringLiteral("          DOCUMENTO AUXILIAR DE VENDA           ")),
        sep(),
        line({lit(QStringLiteral("NUM: ")), zeros(QStringLiteral("VEN_NUMERO"), 8), lit(QStringLiteral(" - DT: ")),
              date(QStringLiteral("VEN_DATA")), lit(QStringLiteral(" - HR: ")), time(QStringLiteral("VEN_HORA"), true)}),
        sellerLine(QStringLiteral("VENDEDOR: ")),
        sep(),
        line(QStringLiteral("            DADOS DO ESTABELECIMENTO            ")),
        sep(),
        line({lit(QStringLiteral("NOME..: ")), text(QStringLiteral("LOJ_CODIGO"), kStore), lit(QStringLiteral(" - ")),
              text(QStringLiteral("LOJ_FANTASIA"), kStore)}),
        line({lit(QStringLiteral("END...: ")), text(QStringLiteral("LOJ_ENDERECO"), kStore), lit(QStringLiteral(", ")),
              text(QStringLiteral("LOJ_NUMERO"), kStore)}),
        line({lit(QStringLiteral("BAIRRO: ")), text(QStringLiteral("LOJ_BAIRRO"), kStore), lit(QStringLiteral("-")),
              text(QStringLiteral("MUN_NOME"), kStore)}),
        line({lit(QStringLiteral("CNPJ..: ")), text(QStringLiteral("LOJ_CNPJ"), kStore), lit(QStringLiteral("-")),
              text(QStringLiteral("LOJ_CGF"), kStore)}),
        line({lit(QStringLiteral("FONES.:")), text(QStringLiteral("LOJ_FONE"), kStore), lit(QStringLiteral("-")),
              text(QStringLiteral("LOJ_CELULAR"), kStore)}),
        sep(),
        line(QStringLiteral("CODIGO   DESCRICAO                              ")),
        line(QStringLiteral("               OP      QUANT     PRECO     TOTAL")),
        sep(),
    }));
    l.blocks.push_back(items({
        line({col(QStringLiteral("PRO_REF"), 8), lit(QStringLiteral(" ")), description(38)}),
        line({lit(QString(15, u' ')),
              operation({{u"V"_s, u"VD"_s}, {u"T"_s, u"TR"_s}, {u"S"_s, u"SV"_s}}, QStringLiteral("DV")),
              lit(QStringLiteral(" ")), quantity(QStringLiteral("IVD_QTDE"), 10, true), lit(QStringLiteral(" ")),
              itemMoney(QStringLiteral("IVD_PRECO"), 9), lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_TOTAL"), 9)}),
        line({lit(QStringLiteral("PACIENTE: ")), text(QStringLiteral("IVD_INFADICIONAIS"), kItem)},
             present(QStringLiteral("IVD_INFADICIONAIS"), kItem)),
    }));
    const Condition cpf = [](const Evaluation& e) { return e.doc.header.text(QStringLiteral("CLI_CPF_CNPJ")).size() == 11; };
    const Condition cnpj = [](const Evaluation& e) {
        const QString t = e.doc.header.text(QStringLiteral("CLI_CPF_CNPJ"));
        return e.doc.header.has(QStringLiteral("CLI_CPF_CNPJ")) && t.size() != 11;
    };
    const Condition ie = [cnpj](const Evaluation& e) { return cnpj(e) && e.doc.header.has(QStringLiteral("CLI_IDENTIDADE")); };
    std::vector<Line> tail = {
        sep(),
        line({lit(QStringLiteral("         VALOR BRUTO------> R$ ")), money(QStringLiteral("VEN_TOTALBRUTO"), 11)}),
        line({lit(QStringLiteral("      VALOR DO DESCONTO---> R$ ")), money(QStringLiteral("VEN_TOTALDESC"), 11)}, discount()),
        line({lit(QStringLiteral("       (%) PERC. DESCONTO-> R$ ")), money(QStringLiteral("PERC_DESC"), 11, Scope::Computed)},
             discount()),
        line({lit(QStringLiteral("      VALOR LIQUIDO-------> R$ ")), money(QStringLiteral("VEN_TOTALLIQUIDO"), 11)}, discount()),
        sep(),
        line(QStringLiteral("               DADOS DO CLIENTE                 ")),
        sep(),
        line({lit(QStringLiteral("NOME..: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral("-")), text(QStringLiteral("CLI_NOME"))}),
        line({lit(QStringLiteral("FANT..: ")), text(QStringLiteral("VEN_FANTCLI"))}),
        line({lit(QStringLiteral("END...: ")), text(QStringLiteral("CLI_ENDERECO")), lit(QStringLiteral(",")), text(QStringLiteral("CLI_NUMERO"))}),
        line({lit(QStringLiteral("COMPL.: ")), text(QStringLiteral("CLI_COMPL_ENDERECO"))}),
        line({lit(QStringLiteral("BAIRRO: ")), text(QStringLiteral("CLI_BAIRRO"))}),
        line({lit(QStringLiteral("CIDADE: ")), text(QStringLiteral("CLI_MUN_NOME"), kLookup)}, present(QStringLiteral("CLI_MUN_NOME"), kLookup)),
        line({lit(QStringLiteral("CPF...:")), text(QStringLiteral("CLI_CPF_CNPJ"))}, cpf),
        line({lit(QStringLiteral("CNPJ..:")), text(QStringLiteral("CLI_CPF_CNPJ"))}, unless(either(cpf, either(ie, unless(cnpj))))),
        line({lit(QStringLiteral("CNPJ..:")), text(QStringLiteral("CLI_CPF_CNPJ")), lit(QStringLiteral(" I.E.: ")),
              text(QStringLiteral("CLI_IDENTIDADE"))}, ie),
        line({lit(QStringLiteral("FONES.:")), text(QStringLiteral("CLI_FONE")), lit(QStringLiteral("-")), text(QStringLiteral("CLI_CELULAR"))}),
    };
    for (Line& n : notes())
        tail.push_back(std::move(n));
    tail.push_back(sep());
    tail.push_back(line(QStringLiteral("ASS.                                            ")));
    tail.push_back(sep());
    tail.push_back(line({lit(QStringLiteral("A ")), text(QStringLiteral("LOJ_FANTASIA"), kStore), lit(QStringLiteral(" NAO ACEITA TROCA/CREDITO "))}));
    tail.push_back(line(QStringLiteral("COM AS EMBALAGENS RISCADAS OU DANIFICADAS.")));
    tail.push_back(line(QStringLiteral("TROCAS SOMENTE COM EMBALAGEM ORIGINAL.")));
    l.blocks.push_back(lines(std::move(tail)));
    return l;
}

// 42 and 52: the sales order, with the banner, the items in words and the weight.
Layout makeOrder(bool is52)
{
    auto c = [is52](const char* a, const char* b) { return QString::fromUtf8(is52 ? b : a); };
    Layout l;
    l.code = is52 ? QStringLiteral("52") : QStringLiteral("42");
    l.trailerBlanks = 9;
    std::vector<Line> head;
    if (is52) {
        head = {sep(), line(QStringLiteral("      DOCUMENTO SEM VALOR FISCAL                ")),
                line(QStringLiteral("---------------------------------------------M52"))};
    } else {
        head = {line(QStringLiteral("M. 42")), sep()};
    }
    const std::vector<Line> rest = {
        line(QStringLiteral("PEDIDO DE VENDA               -     1ª IMPRESSAO"), firstPrint()),
        line(QStringLiteral("PEDIDO DE VENDA               -     RE-IMPRESSAO"), unless(firstPrint())),
        line({lit(c("LOJA....: ", "LOJA: ")), text(QStringLiteral("LOJ_CODIGO"), kStore), lit(QStringLiteral(" - ")),
              text(QStringLiteral("LOJ_FANTASIA"), kStore)}),
        line({lit(c("ENDERECO: ", "ENDER.: ")), text(QStringLiteral("LOJ_ENDERECO"), kStore), lit(QStringLiteral(",")),
              text(QStringLiteral("LOJ_NUMERO"), kStore)}),
        line({lit(c("BAIRRO..: ", "BAIRRO: ")), text(QStringLiteral("LOJ_BAIRRO"), kStore), lit(QStringLiteral(" - FONE:")),
              text(QStringLiteral("LOJ_FONE"), kStore)}),
        line({lit(QStringLiteral("EMAIL: ")), text(QStringLiteral("LOJ_EMAIL"), kStore)}, present(QStringLiteral("LOJ_EMAIL"), kStore)),
        line({lit(c("NUMERO..: ", "NUMERO: ")), zeros(QStringLiteral("VEN_NUMERO"), 6), lit(QStringLiteral("DT/HR.: ")),
              date(QStringLiteral("VEN_DATA")), lit(QStringLiteral("-")), time(QStringLiteral("VEN_HORA"))}),
        sellerLine(c("VENDEDOR: ", "VEN...: ")),
        sep(),
        line({lit(QStringLiteral("CLIENTE.: ")), text(QStringLiteral("VEN_FANTCLI"))}, walkIn()),
        line({lit(c("CLIENTE.: ", "CLIENTE: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral(" - ")),
              text(QStringLiteral("CLI_NOME"))}, unless(walkIn())),
        line({lit(c("APELIDO.: ", "APELIDO: ")), text(QStringLiteral("VEN_FANTCLI"))}, unless(walkIn())),
        line({lit(c("ENDERECO: ", "ENDER..: ")), text(QStringLiteral("CLI_ENDERECO")), lit(QStringLiteral(",")),
              text(QStringLiteral("CLI_NUMERO"))}, unless(walkIn())),
        line({lit(c("BAIRRO..: ", "BAIRRO.: ")), text(QStringLiteral("CLI_BAIRRO"))}, unless(walkIn())),
        line({lit(QStringLiteral("CPF/CNPJ: ")), text(QStringLiteral("CLI_CPF_CNPJ"))}, unless(walkIn())),
        sep(),
        line(QStringLiteral("CODIGO        DESCRICAO                         ")),
        line(QStringLiteral("        TIPO       QUANT     PRECO         TOTAL")),
        sep(),
    };
    head.insert(head.end(), rest.begin(), rest.end());
    l.blocks.push_back(lines(std::move(head)));
    l.blocks.push_back(items({
        line({col(QStringLiteral("PRO_CODIGO"), 13), lit(QStringLiteral(" ")), description(34)}),
        line({lit(QString(7, u' ')), operation({{u"V"_s, u" VENDA  "_s}, {u"T"_s, u" TROCA  "_s}}, QStringLiteral(" DEVOL  ")),
              quantity(QStringLiteral("IVD_QTDE"), 9, false), lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_PRECO"), 9),
              lit(QStringLiteral(" ")), itemMoney(QStringLiteral("IVD_TOTAL"), 12)}),
    }));
    const Condition weight = positive(QStringLiteral("PESO"), Scope::Computed);
    std::vector<Line> tail = {
        sep(),
        line({lit(QStringLiteral("            VALOR DA VENDA-----> R$")), money(QStringLiteral("VEN_TOTALBRUTO"), 11)}),
        line({lit(QStringLiteral("            VALOR DO DESCONTO--> R$")), money(QStringLiteral("VEN_TOTALDESC"), 11)}, discount()),
        line({lit(QStringLiteral("        (%) PERC. DO DESCONTO-->   ")), money(QStringLiteral("PERC_DESC"), 0, Scope::Computed)},
             discount()),
        line({lit(QStringLiteral("            VALOR LIQUIDO------> R$")), money(QStringLiteral("VEN_TOTALLIQUIDO"), 11)}),
        line(kSep48, weight),
        line({lit(QStringLiteral("                   PESO(KG)--> ")), money(QStringLiteral("PESO"), 0, Scope::Computed)}, weight),
        sep(),
        line(c("ASSINATURA:                                     ", "Assiantura:                                     ")),
        line(QStringLiteral("          --------------------------------------")),
    };
    if (is52) {
        tail.push_back(line(QStringLiteral("Prezado cliente troca e devolucao so serao acei-")));
        tail.push_back(line(QStringLiteral("tos com comprovante de compra,com prazo maximo  ")));
        tail.push_back(line(QStringLiteral("de 7 dias. Devolucao em Dinheiro so na data da  ")));
        tail.push_back(line(QStringLiteral("compra. Obrigado pela preferencia e volte sempre")));
    } else {
        tail.push_back(line(QString(48, u' ')));
        tail.push_back(line(QStringLiteral("                      DOCUMENTO SEM VALOR FISCAL")));
        tail.push_back(line(QStringLiteral(" OBRIGADO PELA PREFERENCIA.VOLTE SEMPRE!        ")));
    }
    l.blocks.push_back(lines(std::move(tail)));
    return l;
}

// 56 and 57: continuous forms with "|" columns, a form feed, and the mark set by the caller.
Layout makeWide(bool is57)
{
    const int width = is57 ? 119 : 80;
    const QString rule(width, u'=');
    Layout l;
    l.code = is57 ? QStringLiteral("57") : QStringLiteral("56");
    l.trailerBlanks = 0;
    l.ending = Ending::FormFeed;
    l.recording = Recording::Own;
    const QString pad45(45, u' ');
    const QString title = QStringLiteral("DOCUMENTO AUXILIAR DE VENDA - DAV                         ");
    const Condition walk = equals(QStringLiteral("CLI_CODIGO"), QStringLiteral("1"));
    std::vector<Line> head = {
        line(rule),
        line((is57 ? pad45 : QString(22, u' ')) + title),
        line(rule, firstPrint()),
        line(is57 ? QStringLiteral("=====================================================REIMPRESSAO=======================================================")
                  : QStringLiteral("======================================REIMPRESSAO========================================="),
             unless(firstPrint())),
        line({text(QStringLiteral("LOJ_FANTASIA"), kStore), lit(QStringLiteral(" - NUM: ")), zeros(QStringLiteral("VEN_NUMERO"), 8),
              lit(QStringLiteral(" - DT/HR: ")), date(QStringLiteral("VEN_DATA")), lit(QStringLiteral(" / ")), time(QStringLiteral("VEN_HORA"))}),
        line({lit(QStringLiteral("VENDEDOR: ")), text(QStringLiteral("FUN_CODIGO")), lit(QStringLiteral(" - ")),
              text(QStringLiteral("FUN_APELIDO"), kLookup)}, sellerFound()),
        line(rule),
        line(is57 ? QStringLiteral("                                  NAO E DOCUMENTO FISCAL -  NAO COMPROVA PAGAMENTO                                     ")
                  : QStringLiteral("               NAO E DOCUMENTO FISCAL -  NAO COMPROVA PAGAMENTO                 ")),
        line(is57 ? QStringLiteral("                                 NAO E VALIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA                                ")
                  : QStringLiteral("            NAO E VALIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA              ")),
        line(rule),
        line(is57 ? QStringLiteral("CODIGO       |   QUANT|UN|DESCRICAO DA MERCADORIA                                    |MARCA     |   PRECO|    TOTAL|T")
                  : QStringLiteral("COD. | QUANT|UN|DESCRICAO DA MERCADORIA              |MARCA|   PRECO|    TOTAL|T")),
        line(rule),
    };
    l.blocks.push_back(lines(std::move(head)));
    const QString bar = QStringLiteral("|");
    l.blocks.push_back(items({line({
        col(QStringLiteral("PRO_CODIGO"), is57 ? 13 : 5), lit(bar), quantity(QStringLiteral("IVD_QTDE"), 8, false), lit(bar),
        col(QStringLiteral("PRO_UNIDADE"), 2), lit(bar), col(QStringLiteral("PRO_DESCRICAO"), is57 ? 59 : 37), lit(bar),
        col(QStringLiteral("MAR_DESCRICAO"), is57 ? 10 : 5), lit(bar), itemMoney(QStringLiteral("IVD_PRECO"), 8), lit(bar),
        itemMoney(QStringLiteral("IVD_TOTAL"), 9), lit(bar),
        // An operation the layout does not name prints blank, not the previous item's letter.
        operation({{u"V"_s, u"V"_s}, {u"T"_s, u"T"_s}, {u"D"_s, u"D"_s}, {u"L"_s, u"L"_s}, {u"R"_s, u"R"_s}}, QStringLiteral(" ")),
    })}, 26));
    std::vector<Line> tail = {line(rule)};
    if (!is57)
        tail.push_back(line(rule));
    const QString p = is57 ? QString(44, u' ') : QString();
    tail.push_back(line({lit(p + QStringLiteral("                                            VALOR BRUTO: ")), money(QStringLiteral("VEN_TOTALBRUTO"), 11)}));
    tail.push_back(line({lit(p + QStringLiteral("                                      VALOR DO DESCONTO: ")), money(QStringLiteral("VEN_TOTALDESC"), 11)}, discount()));
    tail.push_back(line({lit(p + QStringLiteral("                                  (%) PERC. DO DESCONTO:   ")),
                         money(QStringLiteral("PERC_DESC"), 0, Scope::Computed)}, discount()));
    tail.push_back(line({lit(p + QStringLiteral("                                          VALOR LIQUIDO: ")), money(QStringLiteral("VEN_TOTALLIQUIDO"), 11)}));
    tail.push_back(line(rule));
    const Condition fantasyNull = unless(present(QStringLiteral("VEN_FANTCLI")));
    tail.push_back(line({lit(QStringLiteral("CLIENTE..: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral(" - ")), text(QStringLiteral("CLI_NOME")),
                         lit(QStringLiteral(" - ")), text(QStringLiteral("VEN_FANTCLI"))},
                        [walk, fantasyNull](const Evaluation& e) { return walk(e) && !fantasyNull(e); }));
    tail.push_back(line({lit(QStringLiteral("CLIENTE..: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral(" - ")), text(QStringLiteral("CLI_NOME")),
                         lit(QStringLiteral(" - ")), text(QStringLiteral("CLI_FANTASIA"))},
                        unless([walk, fantasyNull](const Evaluation& e) { return walk(e) && !fantasyNull(e); })));
    const Condition other = unless(walk);
    tail.push_back(line({lit(QStringLiteral("ENDERECO.: ")), text(QStringLiteral("CLI_ENDERECO")), lit(QStringLiteral(", ")), text(QStringLiteral("CLI_NUMERO"))}, other));
    tail.push_back(line({lit(QStringLiteral("COMP. END: ")), text(QStringLiteral("CLI_COMPL_ENDERECO"))}, other));
    tail.push_back(line({lit(QStringLiteral("BAIRRO...: ")), text(QStringLiteral("CLI_BAIRRO")), lit(QStringLiteral(" - CPF/CNPJ.: ")),
                         text(QStringLiteral("CLI_CPF_CNPJ")), lit(QStringLiteral(" - FONE: ")), text(QStringLiteral("CLI_FONE"))}, other));
    tail.push_back(line({lit(QStringLiteral("CIDADE...: ")), text(QStringLiteral("CLI_MUN_NOME"), kLookup)},
                        [other](const Evaluation& e) { return other(e) && e.doc.lookups.has(QStringLiteral("CLI_MUN_NOME")); }));
    tail.push_back(line({lit(QStringLiteral("PONTO REF: ")), text(QStringLiteral("CLI_PONTOREF"))}, other));
    tail.push_back(line({lit(QStringLiteral("OBSERV...: ")), text(QStringLiteral("VEN_OBS"))}));
    tail.push_back(line(QStringLiteral("                      E VEDADA A AUTENTICACAO DESTE DOCUMENTO                   ")));
    tail.push_back(line(QStringLiteral("                               NAO E DOCUMENTO FISCAL                           ")));
    l.blocks.push_back(lines(std::move(tail)));
    return l;
}

// One consignment chosen and found on the DAV; a number the DAV lacks prints like "0".
Condition consignmentMode()
{
    return [](const Evaluation& e) {
        return e.consignment && e.doc.header.text(QStringLiteral("VEN_TIPO")) == QLatin1String("C");
    };
}

Line numberLine()
{
    return line({lit(QStringLiteral("NUM: ")), zeros(QStringLiteral("VEN_NUMERO"), 8), lit(QStringLiteral(" - DT: ")),
                 date(QStringLiteral("VEN_DATA")), lit(QStringLiteral(" - HR: ")), time(QStringLiteral("VEN_HORA"), true)});
}

std::vector<Line> consignmentBlock()
{
    const Scope c = Scope::Consignment;
    return {line(QStringLiteral("---------------DADOS DA CONSIGNACAO-------------"), consignmentMode()),
            line({lit(QStringLiteral("NUM: ")), text(QStringLiteral("VCO_NUMERO"), c), lit(QStringLiteral(" - DT: ")),
                  date(QStringLiteral("VCO_DATA"), c), lit(QStringLiteral(" - HR: ")), time(QStringLiteral("VCO_HORA"), false, c)},
                 consignmentMode())};
}

Condition furniture()
{
    return [](const Evaluation& e) { return e.doc.segment == QLatin1String("1"); };
}

// Fiscal notices, items, the consignment's value and the DAV's totals (46 steps 6 to 10).
void consignmentBody(Layout& l)
{
    std::vector<Line> head = fiscalNotices(QStringLiteral(" NAO E DOCUMENTO FISCAL, NAO COMPROVA PAGAMENTO "));
    colourItems(l, std::move(head), true);
    const Condition cons = consignmentMode();
    const Condition advance = positive(QStringLiteral("VEN_PORCONTA"));
    const Condition weight = positive(QStringLiteral("PESO"), Scope::Computed);
    auto total = [](const char* caption, const QString& name, Scope scope = Scope::Header) {
        return std::vector<Piece>{lit(QString::fromLatin1(caption)), money(name, 11, scope)};
    };
    l.blocks.push_back(lines({
        line(QStringLiteral("----------------ESTE DOCUMENTO------------------"), cons),
        line(total("                VALOR-----> R$", QStringLiteral("VCO_TOTAL"), Scope::Consignment), cons),
        line(QStringLiteral("--------------TODOS OS DOCUMENTOS---------------"), cons),
        line(kSep48, unless(cons)),
        line(total("         VALOR BRUTO------> R$ ", QStringLiteral("VEN_TOTALBRUTO"))),
        line(total("      VALOR DO DESCONTO---> R$ ", QStringLiteral("VEN_TOTALDESC")), discount()),
        line(total("       (%) PERC. DESCONTO-> R$ ", QStringLiteral("PERC_DESC"), Scope::Computed), discount()),
        line(total("      VALOR MONTAGEM------> R$ ", QStringLiteral("VEN_VALORMON")), positive(QStringLiteral("VEN_VALORMON"))),
        line(total("      VALOR ENTREGA-------> R$ ", QStringLiteral("VEN_VALORENT")), positive(QStringLiteral("VEN_VALORENT"))),
        line(total("      VALOR LIQUIDO(a)----> R$ ", QStringLiteral("VEN_TOTALLIQUIDO")), discount()),
        sep(),
        line(total("    VALOR ADIANTADO(b)----> R$ ", QStringLiteral("VEN_PORCONTA")), advance),
        line(total("      VALOR A PAGAR(a+b)--> R$ ", QStringLiteral("VEN_TOTALPAGAR")), advance),
        line(kSep48, advance),
        line({lit(QStringLiteral("                   PESO(KG)--> ")), money(QStringLiteral("PESO"), 0, Scope::Computed)}, weight),
        line(kSep48, weight),
    }));
}

// The plan lines of a pending or approved DAV, or the receivables of a settled one.
void paymentBlock(const Evaluation& e, QStringList& out)
{
    const int situation = e.doc.header.integer(QStringLiteral("SIT_CODIGO"));
    if (situation == 1 || situation == 4) {
        out << QStringLiteral("PLANO      FORMA DE PAGAMENTO              VALOR") << kSep48;
        for (int n = 1; n <= 5; ++n) {
            const QString form = QStringLiteral("FPG_DESCRICAO%1").arg(n), plan = QStringLiteral("PLP_DESCRICAO%1").arg(n);
            if (!e.doc.lookups.has(form) || !e.doc.lookups.has(plan))
                continue;
            out << PreencheTexto(e.doc.lookups.text(plan).left(10), u"R", u" ", 10) + u' '
                       + PreencheTexto(e.doc.lookups.text(form).left(26), u"R", u" ", 26) + u' '
                       + moneyColumn(e.doc.header.money(QStringLiteral("VEN_TOTALPP%1").arg(n)), 10);
        }
    } else if (situation == 2 && !e.doc.receivables.empty()) {
        out << QStringLiteral("FORMA DE PAG|DOCUMENTO      |   VALOR|DATA VENC.") << kSep48;
        for (const Record& r : e.doc.receivables) {
            const QDate due = r.values.value(QStringLiteral("REC_DATAVENC")).toDate();
            out << PreencheTexto(r.text(QStringLiteral("FPG_DESCRICAO")), u"R", u" ", 12) + u' '
                       + PreencheTexto(r.text(QStringLiteral("REC_DOC")), u"R", u" ", 15) + u' '
                       + moneyColumn(r.money(QStringLiteral("REC_VALOR")), 8) + u' '
                       + (due.isValid() ? due.toString(QStringLiteral("dd/MM/yyyy")) : r.text(QStringLiteral("REC_DATAVENC")));
        }
    }
}

std::vector<Line> closingNotices()
{
    return {sep(), line(QStringLiteral("    E VEDADA A AUTENTICACAO DESTE DOCUMENTO     ")),
            line(QStringLiteral("            NAO E DOCUMENTO FISCAL              ")), sep()};
}

void consignmentLayout(Layout& l)
{
    l.recording = Recording::ConfirmKind;
    l.marksConsignment = true;
    l.itemFilter = [](const Record& item, const QString& argument) {
        return argument == QLatin1String("0") || item.text(QStringLiteral("VCO_NUMERO")) == argument;
    };
}

// 46: one consignment or the whole DAV, the plan or the receivables.
Layout make46()
{
    Layout l;
    l.code = QStringLiteral("46");
    consignmentLayout(l);
    std::vector<Line> head = {line(QStringLiteral("           DOCUMENTO AUXILIAR DE VENDA          ")), numberLine()};
    for (Line& c : consignmentBlock())
        head.push_back(std::move(c));
    head.push_back(sellerLine(QStringLiteral("VENDEDOR: ")));
    head.push_back(sep());
    head.push_back(line({lit(QStringLiteral("LOJA..: ")), text(QStringLiteral("LOJ_CODIGO"), kStore), lit(QStringLiteral(" - ")),
                         text(QStringLiteral("LOJ_FANTASIA"), kStore)}));
    head.push_back(line({lit(QStringLiteral("CIDADE: ")), text(QStringLiteral("MUN_NOME"), kStore), lit(QStringLiteral(" - FONE:")),
                         text(QStringLiteral("LOJ_FONE"), kStore)}));
    head.push_back(sep());
    l.blocks.push_back(lines(std::move(head)));
    consignmentBody(l);
    std::vector<Line> tail = {line({lit(QStringLiteral("NOME..: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral("-")),
                                    text(QStringLiteral("CLI_NOME"))})};
    for (Line& n : notes())
        tail.push_back(std::move(n));
    tail.push_back(sep());
    tail.push_back(line(QStringLiteral("MOVEIS - GARANTIA 03 MESES                      "), furniture()));
    tail.push_back(line(kSep48, furniture()));
    tail.push_back(line(QStringLiteral("RECEBIDO POR:                                   ")));
    tail.push_back(sep());
    l.blocks.push_back(lines(std::move(tail)));
    l.blocks.push_back(hook(paymentBlock));
    l.blocks.push_back(lines(closingNotices()));
    return l;
}

// 47's customer block; the stub has no notes and puts the phones last.
std::vector<Line> customer47(bool stub)
{
    const Condition cpf = [](const Evaluation& e) { return e.doc.header.text(QStringLiteral("CLI_CPF_CNPJ")).size() == 11; };
    const Condition ref = present(QStringLiteral("CLI_PONTOREF"));
    std::vector<Line> ls = {
        line({lit(QStringLiteral("NOME..: ")), text(QStringLiteral("CLI_CODIGO")), lit(QStringLiteral("-")), text(QStringLiteral("CLI_NOME"))}),
        line({lit(QStringLiteral("FANT..: ")), text(QStringLiteral("VEN_FANTCLI"))}),
        line({lit(QStringLiteral("END...: ")), text(QStringLiteral("CLI_ENDERECO")), lit(QStringLiteral(",")), text(QStringLiteral("CLI_NUMERO"))}),
        line({lit(QStringLiteral("BAIRRO: ")), text(QStringLiteral("CLI_BAIRRO"))}),
        line({lit(QStringLiteral("CIDADE: ")), text(QStringLiteral("CLI_MUN_NOME"), kLookup)}, present(QStringLiteral("CLI_MUN_NOME"), kLookup)),
        line({lit(QStringLiteral("CPF...:")), text(QStringLiteral("CLI_CPF_CNPJ"))}, cpf),
        line({lit(QStringLiteral("CNPJ..:")), text(QStringLiteral("CLI_CPF_CNPJ"))}, unless(cpf)),
    };
    std::vector<Line> phoneLines = {
        line({lit(QStringLiteral("FONES: FONE: ")), text(QStringLiteral("CLI_FONE")), lit(QStringLiteral("-")), text(QStringLiteral("CLI_CELULAR"))},
             [](const Evaluation& e) { return e.doc.header.has(QStringLiteral("CLI_FONE")) && e.doc.header.has(QStringLiteral("CLI_CELULAR")); }),
        line({lit(QStringLiteral("FONES: FONE: ")), text(QStringLiteral("CLI_FONE"))},
             [](const Evaluation& e) { return e.doc.header.has(QStringLiteral("CLI_FONE")) && !e.doc.header.has(QStringLiteral("CLI_CELULAR")); }),
        line({lit(QStringLiteral("FONES: CEL: ")), text(QStringLiteral("CLI_CELULAR"))},
             [](const Evaluation& e) { return !e.doc.header.has(QStringLiteral("CLI_FONE")) && e.doc.header.has(QStringLiteral("CLI_CELULAR")); }),
    };
    std::vector<Line> refLines = {
        line({lit(QStringLiteral("P. REF: ")), col(QStringLiteral("CLI_PONTOREF"), 0, Scope::Header, 0, 40)}, ref),
        line({lit(QString(8, u' ')), col(QStringLiteral("CLI_PONTOREF"), 0, Scope::Header, 40, 40)}, ref),
    };
    if (stub) {
        ls.insert(ls.end(), refLines.begin(), refLines.end());
        ls.insert(ls.end(), phoneLines.begin(), phoneLines.end());
    } else {
        ls.insert(ls.end(), phoneLines.begin(), phoneLines.end());
        ls.insert(ls.end(), refLines.begin(), refLines.end());
        for (Line& n : notes())
            ls.push_back(std::move(n));
    }
    return ls;
}

// 47: situation and users, full store and customer blocks, and a stub below a tear line.
Layout make47()
{
    Layout l;
    l.code = QStringLiteral("47");
    consignmentLayout(l);
    const QString title = QStringLiteral("-----------DOCUMENTO AUXILIAR DE VENDA----------");
    std::vector<Line> head = {line(title), numberLine()};
    for (Line& c : consignmentBlock())
        head.push_back(std::move(c));
    head.push_back(line(kSep48, consignmentMode()));
    head.push_back(line({lit(QStringLiteral("SITUACAO: ")), text(QStringLiteral("SIT_DESCRICAO"), kLookup), lit(QStringLiteral(" - 1a IMPRESSAO"))},
                        [](const Evaluation& e) { return e.doc.lookups.has(QStringLiteral("SIT_DESCRICAO")) && e.doc.header.text(QStringLiteral("VEN_IMP_COMPVENDA")) == QLatin1String("N"); }));
    head.push_back(line({lit(QStringLiteral("SITUACAO: ")), text(QStringLiteral("SIT_DESCRICAO"), kLookup), lit(QStringLiteral(" - REIMPRESSAO"))},
                        [](const Evaluation& e) { return e.doc.lookups.has(QStringLiteral("SIT_DESCRICAO")) && e.doc.header.text(QStringLiteral("VEN_IMP_COMPVENDA")) != QLatin1String("N"); }));
    head.push_back(line({lit(QStringLiteral("USUARIO IMPRESSAO: ")), text(QStringLiteral("LOGIN_APELIDO"), kLookup)}));
    const std::pair<int, const char*> users[] = {{1, "USUARIO VENDEDOR.: "}, {2, "USUARIO BAIXA....: "}, {3, "USUARIO CANCELOU.: "},
                                                 {4, "USUARIO APROVOU..: "}, {5, "USUARIO REPROVOU.: "}};
    for (const auto& [sit, caption] : users) {
        head.push_back(line({lit(QString::fromLatin1(caption)), text(QStringLiteral("USU_APELIDO"), kLookup)},
                            [sit = sit](const Evaluation& e) {
                                return e.doc.lookups.has(QStringLiteral("USU_APELIDO")) && e.doc.header.integer(QStringLiteral("SIT_CODIGO")) == sit;
                            }));
    }
    head.push_back(sellerLine(QStringLiteral("VENDEDOR: ")));
    head.push_back(sep());
    head.push_back(line({lit(QStringLiteral("LOJA..: ")), text(QStringLiteral("LOJ_CODIGO"), kStore), lit(QStringLiteral(" - ")), text(QStringLiteral("LOJ_FANTASIA"), kStore)}));
    head.push_back(line({lit(QStringLiteral("END...: ")), text(QStringLiteral("LOJ_ENDERECO"), kStore), lit(QStringLiteral(", ")), text(QStringLiteral("LOJ_NUMERO"), kStore)}));
    head.push_back(line({lit(QStringLiteral("BAIRRO: ")), text(QStringLiteral("LOJ_BAIRRO"), kStore), lit(QStringLiteral("-")), text(QStringLiteral("MUN_NOME"), kStore)}));
    head.push_back(line({lit(QStringLiteral("FONES:")), text(QStringLiteral("LOJ_FONE"), kStore), lit(QStringLiteral("-")), text(QStringLiteral("LOJ_CELULAR"), kStore)}));
    head.push_back(sep());
    l.blocks.push_back(lines(std::move(head)));
    consignmentBody(l);
    std::vector<Line> tail = customer47(false);
    tail.push_back(sep());
    tail.push_back(line(QStringLiteral("MOVEIS - GARANTIA 03 MESES                      "), furniture()));
    tail.push_back(line(kSep48, furniture()));
    tail.push_back(line(QStringLiteral("RECEBIDO POR:                                   ")));
    tail.push_back(sep());
    for (Line& n : closingNotices())
        tail.push_back(std::move(n));
    tail.erase(tail.end() - 4);  // the separator before the notices is already there
    tail.push_back(line(QStringLiteral("-   -   -   -   -   -   -   -   -   -   -   - - ")));
    tail.push_back(line(title));
    tail.push_back(numberLine());
    tail.push_back(sep());
    for (Line& c : consignmentBlock())
        tail.push_back(std::move(c));
    tail.push_back(line(kSep48, consignmentMode()));
    for (Line& c : customer47(true))
        tail.push_back(std::move(c));
    tail.push_back(line(QStringLiteral("RECEBIDO POR:                                   ")));
    tail.push_back(sep());
    l.blocks.push_back(lines(std::move(tail)));
    l.blocks.push_back(hook(paymentBlock));
    return l;
}

}  // namespace

const Layout& layout46() { static const Layout l = make46(); return l; }
const Layout& layout47() { static const Layout l = make47(); return l; }
const Layout& layout41() { static const Layout l = make41(); return l; }
const Layout& layout43() { static const Layout l = make43(); return l; }
const Layout& layout49() { static const Layout l = make49(); return l; }
const Layout& layout42() { static const Layout l = makeOrder(false); return l; }
const Layout& layout52() { static const Layout l = makeOrder(true); return l; }
const Layout& layout56() { static const Layout l = makeWide(false); return l; }
const Layout& layout57() { static const Layout l = makeWide(true); return l; }

const Layout* byCode(const QString& code)
{
    static const QHash<QString, const Layout* (*)()> table = {
        {u"41"_s, [] { return &layout41(); }}, {u"43"_s, [] { return &layout43(); }},
        {u"49"_s, [] { return &layout49(); }}, {u"42"_s, [] { return &layout42(); }},
        {u"52"_s, [] { return &layout52(); }}, {u"56"_s, [] { return &layout56(); }},
        {u"57"_s, [] { return &layout57(); }}, {u"46"_s, [] { return &layout46(); }},
        {u"47"_s, [] { return &layout47(); }},
    };
    const auto it = table.constFind(code);
    return it == table.constEnd() ? nullptr : (*it)();
}

}  // namespace DavTextLayouts

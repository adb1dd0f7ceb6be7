#include "sales/printing/davtextlayouts.h"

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
              quantity(QStringLiteral("IVD_QTDE"), 10, false), lit(QStringLiteral(" ")),
              itemMoney(QStringLiteral("IVD_PRECO"), 9), lit(QStringLiteral(" ")),
              itemMoney(QStringLiteral("IVD_TOTAL"), 9)}),
    }));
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

}  // namespace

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
        {u"57"_s, [] { return &layout57(); }},
    };
    const auto it = table.constFind(code);
    return it == table.constEnd() ? nullptr : (*it)();
}

}  // namespace DavTextLayouts

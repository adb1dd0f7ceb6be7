#include "registers/registrosclientes.h"

#include "core/statetaxes.h"
#include "core/validation.h"
#include "data/dataset/sqlconnection.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

CodeCheck linhaDe(const QString& sql, const QString& mensagem, const QStringList& colunas, bool limpa = false)
{
    CodeCheck c = CodeCheck::byQuery(sql, mensagem);
    c.clearWhenEmpty = limpa;
    for (const QString& coluna : colunas)
        c.copies.append({coluna, coluna});
    return c;
}

const char kCliente[] =
    "SELECT C.*, J.COJ_NOME, J.COJ_TRABALHO, J.COJ_PROFISSAO, J.COJ_CPF, J.COJ_IDENTIDADE, J.COJ_RENDA, J.COJ_FONE, "
    "E.EMP_NOME, E.EMP_ENDERECO, E.EMP_BAIRRO, E.EMP_CIDADE, E.EMP_FONE, E.EMP_UF, E.EMP_NUMERO, B.BAS_DESCRICAO, "
    "K.CCA_DESCRICAO, G.GPL_DESCRICAO, O.LOC_NOME, P.PRE_APELIDO, "
    "CAST(COALESCE(C.CLI_QTDPONTOS, 0) AS NUMERIC(18,2)) * COALESCE(L.LOJ_VALORPONTO, 0) AS CLI_TOTPONTUACAO "
    "FROM CLIENTES C LEFT JOIN CONJUGES J ON J.COJ_CODIGO = C.COJ_CODIGO "
    "LEFT JOIN EMPRESAS E ON E.EMP_CODIGO = C.EMP_CODIGO "
    "LEFT JOIN BANDEIRAS_SERVICOS B ON B.BAS_CODIGO = C.BAS_CODIGO "
    "LEFT JOIN LOJAS L ON L.LOJ_CODIGO = C.LOJ_CODIGO "
    "LEFT JOIN LOCALIDADES O ON O.LOC_CODIGO = C.LOC_CODIGO "
    "LEFT JOIN CLIENTESCARTEIRAS K ON K.CCA_CODIGO = C.CCA_CODIGO "
    "LEFT JOIN GRUPOSLOJAS G ON G.GPL_CODIGO = C.GPL_CODIGO "
    "LEFT JOIN PRESTADORES P ON P.PRE_CODIGO = C.PRE_CODIGO "
    "WHERE C.CLI_CODIGO = :CLI_CODIGO";

}  // namespace

QString sqlConsultaCliente(ConsultaCliente consulta)
{
    switch (consulta) {
    case ConsultaCliente::ReceberEmAberto:
        return u"SELECT COUNT(*) AS QTD, COALESCE(SUM(REC_VALOR), 0) AS TOTAL FROM CONTASRECEBER "
               u"WHERE CLI_CODIGO = :CLI_CODIGO AND REC_SITUACAO = :SITUACAO"_s;
    case ConsultaCliente::ReceberVencido:
        return u"SELECT COUNT(*) AS QTD, COALESCE(SUM(REC_VALOR), 0) AS TOTAL FROM CONTASRECEBER "
               u"WHERE CLI_CODIGO = :CLI_CODIGO AND REC_SITUACAO = :SITUACAO AND REC_DATAVENC < :DATA"_s;
    case ConsultaCliente::Compras:
        return u"SELECT COUNT(*) AS QTD, COALESCE(SUM(VEN_TOTAL), 0) AS TOTAL, MAX(VEN_TOTAL) AS MAIOR, "
               u"MIN(VEN_TOTAL) AS MENOR, MIN(VEN_DATA) AS PRIMEIRA, MAX(VEN_DATA) AS ULTIMA FROM VENDAS "
               u"WHERE CLI_CODIGO = :CLI_CODIGO"_s;
    }
    return {};
}

RegistrosClientes::RegistrosClientes(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    declara(RegisterDeclaration(u"Clie"_s, u"CLIENTES"_s, u"CLI_CODIGO"_s)
                .generator(u"GEN_CODIGOCLI"_s)
                .secondNumber(u"GEN_CODIGOCLICONTABIL"_s, u"CLI_CODIGOCONTABIL"_s)
                .descriptionField(u"CLI_NOME"_s)
                .select(QString::fromLatin1(kCliente))
                .field(u"CLI_CODIGO"_s, u"Código"_s).readOnly()
                .field(u"CLI_NOME"_s, u"Nome"_s).required()
                .field(u"CLI_FANTASIA"_s, u"Fantasia ( apelido )"_s)
                .field(u"LOJ_CODIGO"_s, u"Loja"_s).required()
                .field(u"CLI_CEP"_s, u"CEP"_s).required().mask(u"99999999"_s)
                .field(u"CLI_NUMERO"_s, u"Número do Endereço"_s)
                .field(u"CLI_BAIRRO"_s, u"Bairro"_s)
                .field(u"CLI_UF"_s, u"Estado"_s)
                .field(u"MUN_CODIGO"_s, u"Cidade"_s).required()
                .field(u"PAI_CODIGO"_s, u"País"_s).required()
                .field(u"CLI_LATITUDE"_s, u"Latitude"_s).mask(u"##0.000000"_s)
                .field(u"CLI_LONGITUDE"_s, u"Longitude"_s).mask(u"##0.000000"_s)
                .field(u"CLI_CELULAR"_s, u"Celular"_s)
                .field(u"CLI_CPF_CNPJ"_s, u"CPF/CNPJ"_s)
                .field(u"CLI_IDENTIDADE"_s, u"RG/CGF"_s)
                .field(u"CLI_DATANASC"_s, u"Data Nascimento"_s)
                .field(u"CLI_SEXO"_s, u"Sexo"_s).required()
                .choices({{u"F"_s, u"FEMININO"_s}, {u"M"_s, u"MASCULINO"_s}})
                .field(u"CLI_ESTADOCIVIL"_s, u"Estado Civil"_s)
                .choices({{u"C"_s, u"C-CASADO"_s}, {u"D"_s, u"DESQUITADO(A)"_s}, {u"J"_s, u"J - JUNTO(A)"_s},
                          {u"P"_s, u"P - SEPARADO(A)"_s}, {u"S"_s, u"S - SOLTEIRO(A)"_s}, {u"V"_s, u"V - VIÚVO(A)"_s},
                          {u"O"_s, u"O - OUTROS"_s}})
                .field(u"CLI_NACIONALIDADE"_s, u"Nacionalidade"_s)
                .field(u"CLI_NATURALIDADE"_s, u"Naturalidade"_s)
                .field(u"CLI_MAE"_s, u"Mãe"_s)
                .field(u"CLI_PAI"_s, u"Pai"_s)
                .field(u"CLI_TIPORESIDENCIA"_s, u"Tipo de Residência"_s)
                .choices({{u"P"_s, u"PROPRIA"_s}, {u"A"_s, u"ALUGADA"_s}, {u"F"_s, u"FINANCIADA"_s}, {u"O"_s, u"OUTROS"_s}})
                .field(u"CLI_VEIOLOJA"_s, u"Como veio a loja"_s)
                .choices({{u"1"_s, u"1-TELEVISÃO"_s}, {u"2"_s, u"2-JORNAL"_s}, {u"3"_s, u"3-RÁDIO"_s},
                          {u"4"_s, u"4-PANFLETOS"_s}, {u"5"_s, u"5-MALA DIRETA"_s}, {u"6"_s, u"6-AMIGOS"_s},
                          {u"7"_s, u"7-CLIENTES"_s}, {u"8"_s, u"8-TELEMARKETING"_s}, {u"9"_s, u"9-CALL CENTER"_s},
                          {u"A"_s, u"A-ATENDIMENTO"_s}, {u"B"_s, u"B-PREÇO"_s}, {u"C"_s, u"C-PROMOÇÃO"_s},
                          {u"D"_s, u"D-CONCORRÊNCIA"_s}, {u"E"_s, u"E-FAXADA"_s}, {u"F"_s, u"F-ENCARTE JORNAL"_s},
                          {u"G"_s, u"G-ENCARTE RUA"_s}, {u"I"_s, u"I-SITE LOJA"_s}, {u"J"_s, u"J-VENDEDOR"_s},
                          {u"L"_s, u"L-OFERTAS"_s}, {u"R"_s, u"R-REVISTAS"_s}, {u"0"_s, u"0-OUTROS"_s}})
                .field(u"CLI_CARGO"_s, u"Cargo"_s)
                .field(u"CLI_RENDA"_s, u"Valor da Renda"_s)
                .field(u"CLI_SITUACAO"_s, u"Situação"_s).required().choices(situacoes())
                .field(u"CLI_CARTAO"_s, u"Cartão"_s)
                .choices({{u"A"_s, u"A. EXPRESS"_s}, {u"C"_s, u"CREDCARD"_s}, {u"E"_s, u"EC"_s}, {u"H"_s, u"HIPERCARD"_s},
                          {u"L"_s, u"LOJA"_s}, {u"N"_s, u"NOBRECARD"_s}, {u"M"_s, u"MARTERCARD"_s}, {u"V"_s, u"VISA"_s}})
                .field(u"CLI_COBRANCA"_s, u"Cobrança"_s).choices(simNao())
                .field(u"CLI_CLUBEFIDELIDADE"_s, u"Clube Fidelidade"_s).choices(simNao())
                .field(u"CLI_SERASA"_s, u"Serasa"_s).choices(simNao())
                .field(u"CLI_ESPECIAL"_s, u"Especial"_s).choices(simNao())
                .field(u"CLI_BLOQUEIO"_s, u"Bloqueio"_s).choices(simNao())
                .field(u"CLI_BOLETO"_s, u"Boleto"_s).choices(simNao())
                .field(u"CLI_LN"_s, u"LN"_s).choices(simNao())
                .field(u"CLI_SPC"_s, u"SPC"_s).choices(simNao())
                .field(u"CLI_CARTACOBRANCA"_s, u"Carta Cobrança"_s).choices(simNao())
                .field(u"CLI_CCC"_s, u"Conta Corrente"_s).choices(simNao())
                .field(u"CLI_VENDAAPRAZO"_s, u"Venda a Prazo"_s).choices(simNao())
                .field(u"CLI_PRECO"_s, u"Tabela de Preço"_s).required()
                .field(u"EMP_CODIGO"_s, u"Empresa que o Cliente Trabalha"_s)
                .code(linhaDe(u"SELECT * FROM EMPRESAS WHERE EMP_CODIGO = :CODIGO"_s, u"EMPRESA não cadastrada"_s,
                                {u"EMP_NOME"_s, u"EMP_ENDERECO"_s, u"EMP_BAIRRO"_s, u"EMP_CIDADE"_s, u"EMP_FONE"_s,
                                 u"EMP_UF"_s, u"EMP_NUMERO"_s}))
                .field(u"COJ_CODIGO"_s, u"Cônjuge"_s)
                .code(linhaDe(u"SELECT * FROM CONJUGES WHERE COJ_CODIGO = :CODIGO"_s, u"CONJUGE não cadastrado"_s,
                                {u"COJ_NOME"_s, u"COJ_CPF"_s, u"COJ_IDENTIDADE"_s, u"COJ_RENDA"_s}, true))
                .field(u"LOC_CODIGO"_s, u"Localidade"_s)
                .code(linhaDe(u"SELECT LOC_NOME FROM LOCALIDADES WHERE LOC_CODIGO = :CODIGO"_s,
                                u"LOCALIDADE não cadastrada"_s, {u"LOC_NOME"_s}, true))
                .field(u"CCA_CODIGO"_s, u"Carteira"_s)
                .code(linhaDe(u"SELECT CCA_DESCRICAO FROM CLIENTESCARTEIRAS WHERE CCA_CODIGO = :CODIGO"_s,
                                u"CARTEIRA não cadastrada"_s, {u"CCA_DESCRICAO"_s}))
                .field(u"ROT_CODIGO"_s, u"Rota"_s)
                .code(naLista(u"cdsRota"_s, u"ROT_CODIGO"_s, u"ROTA não Cadastrada"_s))
                .field(u"FUN_CODIGO"_s, u"Vendedor"_s)
                .code(naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"VENDEDOR não cadastrado"_s))
                .field(u"GPL_CODIGO"_s, u"Grupo de Lojas"_s)
                .code(descricao(u"GRUPOSLOJAS"_s, u"GPL_CODIGO"_s, u"GPL_DESCRICAO"_s, u"GPL_DESCRICAO"_s, u"GRUPO não cadastrado"_s))
                .field(u"PRE_CODIGO"_s, u"Prestador de Serviços"_s)
                .code(descricao(u"PRESTADORES"_s, u"PRE_CODIGO"_s, u"PRE_APELIDO"_s, u"PRE_APELIDO"_s,
                                  u"Prestador de Serviços não cadastrado"_s))
                .field(u"BAS_CODIGO"_s, u"Bandeira"_s)
                .code(descricao(u"BANDEIRAS_SERVICOS"_s, u"BAS_CODIGO"_s, u"BAS_DESCRICAO"_s, u"BAS_DESCRICAO"_s,
                                  u"BANDEIRA não cadastrada"_s))
                .field(u"CLI_TOTPONTUACAO"_s, u"Pontuação"_s).readOnly()
                .field(u"CLI_DTULTCOMPRA"_s, u"Dt.Últ.Compra"_s).readOnly()
                .field(u"CLI_NUMULTCOMPRA"_s, u"Núm.Últ.Compra"_s).readOnly()
                .field(u"CLI_VLRULTCOMPRA"_s, u"Vlr.Últ.Compra"_s).readOnly()
                .detail(detalhe(u"Refe"_s, u"REFCOMERCIAIS"_s, u"CLI_CODIGO;REF_CODIGO"_s,
                        u"SELECT C.*, R.REF_NOME, R.REF_FONE1, R.REF_TIPO FROM REFCOMERCIAIS C LEFT JOIN REFCLIENTES R "
                        u"ON R.REF_CODIGO = C.REF_CODIGO WHERE C.CLI_CODIGO = :CLI_CODIGO ORDER BY R.REF_TIPO"_s,
                        QString(), u"REF_CODIGO"_s, u"REFERÊNCIA já existente neste cliente"_s))
                .detailField(u"REF_CODIGO"_s, u"Referência"_s)
                .code(linhaDe(u"SELECT REF_NOME, REF_FONE1, REF_TIPO FROM REFCLIENTES WHERE REF_CODIGO = :CODIGO"_s,
                                u"REFERÊNCIA não cadastrada"_s, {u"REF_NOME"_s, u"REF_FONE1"_s, u"REF_TIPO"_s}))
                .detail(detalhe(u"Lipa"_s, u"CLI_LIMITE_PARCELA"_s, u"CLI_CODIGO;LOJ_CODIGO"_s,
                                u"SELECT P.*, L.LOJ_NOMEABR FROM CLI_LIMITE_PARCELA P INNER JOIN LOJAS L ON L.LOJ_CODIGO "
                                u"= P.LOJ_CODIGO WHERE P.CLI_CODIGO = :CLI_CODIGO ORDER BY P.LOJ_CODIGO"_s))
                .detailField(u"LOJ_CODIGO"_s, u"Loja"_s)
                .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s,
                                {{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}}))
                .detail(detalhe(u"Cont"_s, u"CONTATOSCLIENTES"_s, u"CLI_CODIGO;CTC_CODIGO"_s,
                                u"SELECT * FROM CONTATOSCLIENTES WHERE CLI_CODIGO = :CLI_CODIGO ORDER BY CTC_NOME"_s,
                                u"GEN_CODIGOCTC"_s))
                .detailField(u"CTC_NOME"_s, u"Contato"_s).required());

    // A route's lists are edited on pages of their own, each with its buttons.
    const auto pagina = [](DetailDeclaration d, const QString& titulo) {
        d.caption = titulo;
        d.ownPage = true;
        return d;
    };
    declara(simples(u"Rota"_s, u"ROTAS"_s, u"ROT_CODIGO"_s, u"GEN_CODIGOROT"_s, u"ROT_NOME"_s, u"Nome da Rota"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Rotas"_s)
                .module(31)
                .listing(u"LISTAGEM DE ROTAS"_s)
                .textSearch(u"SELECT ROT_CODIGO, ROT_NOME FROM ROTAS WHERE ROT_NOME CONTAINING :TEXTO ORDER BY ROT_CODIGO"_s)
                .select(u"SELECT R.*, Z.ZON_NOME FROM ROTAS R LEFT JOIN ZONAS Z ON Z.ZON_CODIGO = R.ZON_CODIGO "
                        u"WHERE R.ROT_CODIGO = :ROT_CODIGO"_s)
                .field(u"ZON_CODIGO"_s, u"Zona"_s)
                .code(linhaDe(u"SELECT ZON_NOME FROM ZONAS WHERE ZON_CODIGO = :CODIGO"_s, u"ZONA não cadastrada"_s,
                                {u"ZON_NOME"_s}, true))
                .field(u"ZON_NOME"_s, u"Nome da Zona"_s).readOnly()
                .field(u"ROT_VLRENTREGA"_s, u"Valor do Frete de Entrega Venda"_s).width(12)
                .field(u"ROT_VLRENTREGACOMPRA"_s, u"Valor do Frete de Entrega Compra"_s).width(12)
                .saveOnEnter(u"ROT_VLRENTREGA"_s)
                .detail(pagina(detalhe(u"Bair"_s, u"BAIRROS"_s, u"ROT_CODIGO;BAI_CODIGO"_s,
                                       u"SELECT * FROM BAIRROS WHERE ROT_CODIGO = :ROT_CODIGO ORDER BY BAI_NOME"_s,
                                       u"GEN_CODIGOBAI"_s),
                               u"Bairros da Rota"_s))
                .detailField(u"BAI_NOME"_s, u"Bairro"_s).required().upperCase()
                .detail(pagina(detalhe(u"Ltpr"_s, u"LOTACAOROTAS"_s, u"ROT_CODIGO;PRE_CODIGO"_s,
                                       u"SELECT L.*, P.PRE_APELIDO FROM LOTACAOROTAS L INNER JOIN PRESTADORES P ON "
                                       u"P.PRE_CODIGO = L.PRE_CODIGO WHERE L.ROT_CODIGO = :ROT_CODIGO ORDER BY L.PRE_CODIGO"_s,
                                       QString(), u"PRE_CODIGO"_s, u"PRESTADOR já existente nesta rota"_s),
                               u"Prestadores da Rota"_s))
                .detailField(u"PRE_CODIGO"_s, u"Prestador"_s)
                .code(naLista(u"cdsPres"_s, u"PRE_CODIGO"_s, u"PRESTADOR não cadastrado"_s,
                                {{u"PRE_APELIDO"_s, u"PRE_APELIDO"_s}})
                          .search(u"Pres"_s, u"Pesquisa ( prestadores )"_s))
                .detail(pagina(detalhe(u"Ltfu"_s, u"LOTACAOROTASFUNCIONARIOS"_s, u"ROT_CODIGO;FUN_CODIGO"_s,
                                       u"SELECT L.*, F.FUN_APELIDO FROM LOTACAOROTASFUNCIONARIOS L INNER JOIN FUNCIONARIOS F "
                                       u"ON F.FUN_CODIGO = L.FUN_CODIGO WHERE L.ROT_CODIGO = :ROT_CODIGO ORDER BY L.FUN_CODIGO"_s,
                                       QString(), u"FUN_CODIGO"_s, u"FUNCIONÁRIO já existente nesta rota"_s),
                               u"Funcionários da Rota"_s))
                .detailField(u"FUN_CODIGO"_s, u"Funcionário"_s)
                .code(naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"FUNCIONÁRIO não cadastrado"_s,
                                {{u"FUN_APELIDO"_s, u"FUN_APELIDO"_s}})
                          .search(u"Func"_s, u"Pesquisa ( funcionários )"_s)));

    // The customer's satellites: every text typed in upper case.
    declara(simples(u"Coju"_s, u"CONJUGES"_s, u"COJ_CODIGO"_s, u"GEN_CODIGOCOJ"_s, u"COJ_NOME"_s, u"Nome"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Cônjuges"_s)
                .module(31)
                .listing(u"LISTAGEM DE CONJUGES"_s)
                .field(u"COJ_FANTASIA"_s, u"Fantasia"_s).upperCase().width(40)
                .field(u"COJ_FONE"_s, u"Fone"_s).mask(u"99-9999#9999;1;_"_s).width(12)
                .field(u"COJ_ENDERECO"_s, u"Endereço"_s).upperCase().width(40)
                .field(u"COJ_NUMERO"_s, u"Número"_s).upperCase().width(6)
                .field(u"COJ_TRABALHO"_s, u"Trabalho"_s).upperCase().width(40)
                .field(u"COJ_PROFISSAO"_s, u"Profissão"_s).upperCase().width(40)
                .field(u"COJ_TEMPOTRAB"_s, u"Tempo de Trabalho ( em meses )"_s).width(6)
                .field(u"COJ_CPF"_s, u"CPF"_s).width(11)
                .field(u"COJ_IDENTIDADE"_s, u"Identidade (RG)"_s).upperCase().width(25)
                .field(u"COJ_RENDA"_s, u"Renda (R$)"_s).width(12)
                .saveOnEnter(u"COJ_RENDA"_s));
    // The companies customers work in; every edit upper case.
    declara(simples(u"Empr"_s, u"EMPRESAS"_s, u"EMP_CODIGO"_s, u"GEN_CODIGOEMP"_s, u"EMP_NOME"_s, u"Nome"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Empresas"_s)
                .module(31)
                .listing(u"LISTAGEM DE EMPRESAS"_s)
                .field(u"EMP_ENDERECO"_s, u"Endereço"_s).upperCase().width(40)
                .field(u"EMP_NUMERO"_s, u"Número"_s).upperCase().width(6)
                .field(u"EMP_BAIRRO"_s, u"Bairro"_s).upperCase().width(40)
                .field(u"EMP_CIDADE"_s, u"Cidade"_s).upperCase().width(30)
                .field(u"EMP_CEP"_s, u"CEP"_s).mask(u"99999999;1;_"_s).width(9)
                .field(u"EMP_UF"_s, u"UF"_s).upperCase().width(2)
                .field(u"EMP_FONE"_s, u"Fone"_s).mask(u"99-9999-9999;1;_"_s).width(12));
    declara(simples(u"Refc"_s, u"REFCLIENTES"_s, u"REF_CODIGO"_s, u"GEN_CODIGOREF"_s, u"REF_NOME"_s, u"Nome"_s)
                .upperCase().width(40)
                .caption(u"Dazuziv Ezirozired - Referências Comerciais"_s)
                .module(31)
                .listing(u"LISTAGEM DE REF. COMERCIAIS"_s)
                .field(u"REF_TIPO"_s, u"Tipo de Referência"_s).required()
                .choices({{u"C"_s, u"COMERCIAL"_s}, {u"P"_s, u"PESSOAL"_s}})
                .field(u"REF_FONE1"_s, u"Fone"_s).mask(u"99-9999#9999;1;_"_s).width(12)
                .saveOnEnter(u"REF_FONE1"_s)
                .focusOnAdd(u"REF_TIPO"_s));
    declara(simples(u"Loca"_s, u"LOCALIDADES"_s, u"LOC_CODIGO"_s, u"GEN_CODIGOLOC"_s, u"LOC_NOME"_s, u"Nome"_s)
                .upperCase().width(60)
                .caption(u"Dazuziv Ezirozired - Localidades"_s)
                .module(31)
                .listing(u"LISTAGEM DE LOCALIDADES"_s)
                .saveOnEnter(u"LOC_NOME"_s));
    // The municipality's code is typed (the NF-e's municipality code); its state code is the
    // two-digit one of the same numbering, not checked against the states register.
    declara(simples(u"Muni"_s, u"MUNICIPIOS"_s, u"MUN_CODIGO"_s, QString(), u"MUN_NOME"_s, u"Nome"_s)
                .caption(u"Dazuziv Ezirozired - Municípios"_s)
                .module(35)
                .listing(u"LISTAGEM DE MUNICÍPIOS"_s)
                .width(40)
                .textSearch(u"SELECT MUN_CODIGO, MUN_NOME, EST_CODIGO FROM MUNICIPIOS WHERE MUN_NOME CONTAINING :TEXTO "
                            u"ORDER BY MUN_NOME"_s)
                .field(u"EST_CODIGO"_s, u"ID UF"_s).width(2)
                .saveOnEnter(u"EST_CODIGO"_s)
                .focusOnAdd(u"MUN_NOME"_s));
    declara(simples(u"Pais"_s, u"PAISES"_s, u"PAI_CODIGO"_s, QString(), u"PAI_NOME"_s, u"Nome"_s)
                .caption(u"Dazuziv Ezirozired - Países"_s)
                .module(31)
                .listing(u"LISTAGEM DE PAISES"_s)
                .width(40)
                .saveOnEnter(u"PAI_NOME"_s)
                .focusOnAdd(u"PAI_NOME"_s)
                .keysLine(u"[ Ins-Novo ] [ Pesquisas:  F11-Nome  | F12-Código ]"_s));
    {
        RegisterDeclaration dad(u"DadEnd"_s, u"DADOS_ENDERECO"_s, u"DAD_CODIGO"_s);
        // Searched, listed and ordered by the company's CNPJ.
        dad.generator(u"GEN_CODIGODAD"_s)
            .descriptionField(u"DAD_CNPJ"_s)
            .caption(u"Dazuziv Ezirozired - Dados Endereço"_s)
            .module(337)
            .listing(u"LISTAGEM DE ENDEREÇOS"_s)
            .focusOnAdd(u"DAD_CNPJ"_s);
        dad.field(u"DAD_CODIGO"_s, u"Código"_s).readOnly();
        const std::pair<const char16_t*, const char16_t*> obrigatorios[] = {
            {u"DAD_CNPJ", u"CNPJ"}, {u"DAD_HOST", u"IP Fixo / DDNS"}, {u"DAD_USER", u"Usuario"},
            {u"DAD_CAMINHO", u"Diretório Banco / Aliase"}, {u"DAD_PORTA", u"Porta"}, {u"DAD_ID", u"ID"}};
        for (const auto& [campo, rotulo] : obrigatorios) {
            dad.field(QString::fromUtf16(campo), QString::fromUtf16(rotulo)).required();
            if (campo == std::u16string_view(u"DAD_USER") || campo == std::u16string_view(u"DAD_ID"))
                dad.upperCase();
        }
        dad.field(u"DAD_PASSWORD"_s, u"Senha"_s).encrypted().secret().notInGrid();
        declara(dad);
    }
}

void RegistrosClientes::regras(const QString& stem, Register& reg)
{
    if (stem == u"Clie"_s)
        regrasCliente(reg);
}

void RegistrosClientes::regrasCliente(Register& reg)
{
    SqlConnection& con = conexao();
    RegistrosClientes* self = this;
    aoAbrir(reg, [&con, self](Dataset& ds) {
        // A CPF or CNPJ must be valid; another customer holding it refuses it (type "P" may share).
        ds.fieldByName(u"CLI_CPF_CNPJ"_s).setOnValidate([&con](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            const QString texto = v.toString().trimmed();
            if (texto.isEmpty())
                return;
            const bool cpf = texto.size() == 11;
            if (!cpf && texto.size() != 14)
                throw ValidationError(u"DOCUMENTO digitado incorretamente"_s);
            if (!(cpf ? CPFValido(texto) : CNPJValido(texto)))
                throw ValidationError(cpf ? u"CPF Inválido"_s : u"CNPJ Inválido"_s);
            Dataset& d = f.dataset();
            if (d.fieldByName(u"CLI_TIPO"_s).asString() == u"P"_s)
                return;
            const qint64 proprio = d.fieldByName(u"CLI_CODIGO"_s).asLargeInt();
            // The customer being edited is left out: re-typing its own document is no duplicate.
            const QString outro = primeiroValor(
                con, u"SELECT FIRST 1 CLI_CODIGO FROM CLIENTES WHERE CLI_CPF_CNPJ = :CODIGO AND CLI_CODIGO <> :PROPRIO "
                     u"ORDER BY CLI_CODIGO"_s,
                QList<QPair<QString, QVariant>>{{u"CODIGO"_s, texto}, {u"PROPRIO"_s, proprio}});
            if (!outro.isEmpty())
                throw ValidationError((cpf ? u"CPF já cadastrado no código: "_s : u"CNPJ já cadastrado no código: "_s)
                                      + outro);
        });
        // The address of a postal code comes from the cache, or else from the store (parameter 229).
        ds.fieldByName(u"CLI_CEP"_s).setOnValidate([self](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            Dataset& d = f.dataset();
            auto daLoja = [&] {
                if (self->perfilLoja(229) != u"N"_s)
                    return;
                const QVariant propria = d.fieldByName(u"LOJ_CODIGO"_s).value();
                const int loja = !propria.isNull() ? propria.toInt()
                                 : self->contexto().lojaLogada ? self->contexto().lojaLogada() : 0;
                const QString rua = self->colunaLoja(loja, u"LOJ_ENDERECO"_s).toString().trimmed();
                const QString numero = self->colunaLoja(loja, u"LOJ_NUMERO"_s).toString().trimmed();
                d.fieldByName(u"CLI_ENDERECO"_s).setValue(rua + u", "_s + numero);
                d.fieldByName(u"CLI_BAIRRO"_s).setValue(self->colunaLoja(loja, u"LOJ_BAIRRO"_s));
            };
            Dataset& ceps = self->lista(u"cdsCeps"_s);
            const QVariantList cep{v.toString().trimmed()};
            const QString rua = ceps.lookup(u"CEP"_s, cep, u"LOGRADOURO"_s).toString().trimmed();
            if (ceps.lookup(u"CEP"_s, cep, u"CEP"_s).isNull() || rua.isEmpty()) {
                daLoja();
                return;
            }
            d.fieldByName(u"CLI_ENDERECO"_s)
                .setValue(ceps.lookup(u"CEP"_s, cep, u"TIPO"_s).toString().trimmed() + u" "_s + rua + u", "_s);
            d.fieldByName(u"CLI_BAIRRO"_s).setValue(ceps.lookup(u"CEP"_s, cep, u"BAIRRO"_s));
        });
        // The municipality sets the state.
        ds.fieldByName(u"MUN_CODIGO"_s).setOnValidate([self](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            Dataset& municipios = self->lista(u"cdsMuni"_s);
            if (municipios.lookup(u"MUN_CODIGO"_s, {v}, u"MUN_CODIGO"_s).isNull())
                throw ValidationError(u"MUNICÍPIO não cadastrado"_s);
            const QVariant estado = municipios.lookup(u"MUN_CODIGO"_s, {v}, u"EST_CODIGO"_s);
            if (!estado.isNull())
                f.dataset().fieldByName(u"CLI_UF"_s).setValue(CodigoIBGEParaUF(estado.toString()));
        });
        // The store brings its group and the country Brazil.
        ds.fieldByName(u"LOJ_CODIGO"_s).setOnValidate([self](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            if (self->colunaLoja(v.toInt(), u"LOJ_CODIGO"_s).isNull())
                throw ValidationError(u"LOJA não cadastrada"_s);
            Dataset& d = f.dataset();
            const QVariant grupo = self->colunaLoja(v.toInt(), u"GPL_CODIGO"_s);
            if (grupo.toLongLong() > 0)
                d.fieldByName(u"GPL_CODIGO"_s).setValue(grupo);
            d.fieldByName(u"PAI_CODIGO"_s).setValue(1058);
        });
        ds.fieldByName(u"CLI_SEXO"_s).setOnValidate([](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            f.dataset().fieldByName(u"CLI_NACIONALIDADE"_s)
                .setValue(v.toString() == u"F"_s ? u"BRASILEIRA"_s : u"BRASILEIRO"_s);
        });
        ds.fieldByName(u"PAI_CODIGO"_s).setOnValidate([self](Field&, const QVariant& v) {
            if (v.isNull() || v.toLongLong() <= 0)
                return;
            if (self->lista(u"cdsPais"_s).lookup(u"PAI_CODIGO"_s, {v}, u"PAI_CODIGO"_s).isNull())
                throw ValidationError(u"PAÍS não cadastrado"_s);
        });
    });
}

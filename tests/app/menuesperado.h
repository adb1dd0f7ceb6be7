// The opener calls the menus must make: for every entry of the menu bar its path of captions,
// then its menu code, module and form class; for every side-panel button that opens a form, its
// action, form class, module and menu code. Tab-separated, one per line.
#pragma once

inline const char kMenuEsperado[] = R"ESPERADO(Adm » Parâmetros Administrativos » Ambientes de Vendas		9	TfAmbientes
Adm » Parâmetros Administrativos » Concorrentes		9	TfConcorrentes
Adm » Parâmetros Administrativos » Formas de Pagamentos		2	TfFormasPag
Adm » Parâmetros Administrativos » Fornecedores		46	TfCredores
Adm » Parâmetros Administrativos » Funcionários		2	TfFuncionarios
Adm » Parâmetros Administrativos » Estágios de Cobrança		9	TfEstagiosCobranca
Adm » Parâmetros Administrativos » Lojas		2	TfLojas
Adm » Parâmetros Administrativos » Monitoramentos		125	TfMonitoramentos
Adm » Parâmetros Administrativos » Motivos de Cancelamentos e Estornos		2	TfMotivosCanc
Adm » Parâmetros Administrativos » Notificações		2	TfNotificacoesRavo
Adm » Parâmetros Administrativos » Planos de Pagamento		2	TfPlanosPag
Adm » Parâmetros Administrativos » Prestadores de Serviços		325	TfPrestadores
Adm » Parâmetros Administrativos » Tabela de Comissões		2	TfTabComissoes
Adm » Parâmetros Administrativos » Taxas de Entregas		2	TfTaxasEntregas
Adm » Parâmetros Administrativos » Taxa de Juros e Abatimentos Mensais		2	TfJurosMensais
Adm » Parâmetros Administrativos » SoftHouse		53	TfSoftHouse
Adm » Parâmetros Administrativos » Usuários		1	TfUsuarios
Adm » Parâmetros de Produtos » Ajustes de Estoques » Acumular Resultado Mensal Produtos		132	TfM_Ggrm01
Adm » Parâmetros de Produtos » Ajustes de Estoques » com a Ficha		132	TfM_Ajus01
Adm » Parâmetros de Produtos » Ajustes de Estoques » Gerar uma Transferência do Estoque Físico		8	TfM_Esto20
Adm » Parâmetros de Produtos » Ajustes de Estoques » Tornar Estoque Fisco igual ao Físico( positivos)		8	TfM_Esto13
Adm » Parâmetros de Produtos » Ajustes de Estoques » Tornar Estoque Físico igual ao Fisco (positivos)		8	TfM_Esto15
Adm » Parâmetros de Produtos » Ajustes de Estoques » Zerar Estoque		8	TfM_Esto12
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 1 - Inicialização de Dados ( Congelados ou Coletados )		117	TfM_Inic01
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 2 - Carga para Coletores		117	TfM_Carg01
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 3 - Descarga de Coletores		117	TfM_Desc01
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 4 - Digitação		117	TfM_Digi01
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 5 - Listagens		117	TfM_Esto00
Adm » Parâmetros de Produtos » Acerto Eletrônico de Estoque » 6 - Ajustar estoque c/ contagem		117	TfM_Ajus04
Adm » Parâmetros de Produtos » Gerações » Estoque		53	TfM_Gera01
Adm » Parâmetros de Produtos » Gerações » Preços		53	TfM_Gera02
Adm » Parâmetros de Produtos » Planejamento OpenToBuy		3	TfPlanejOpenToBy
Adm » Parâmetros de Produtos » Promoções » Códigos de Descontos		3	TfCodigosDesconto
Adm » Parâmetros de Produtos » Promoções » Controle de Números de Descontos / Encartes		3	TfControleNumerosDescontos
Adm » Parâmetros de Produtos » Promoções » Regras Promocionais de Descontos		3	TfRegrasPromocionais
Cobranças » C1 - Cartas e Mensagens		90	TfCartasCobrancas
Cobranças » C2 - Exportações - Teceiros -  Excel	C2	90	TfM_Expc01
Cobranças » C3 - Extrato por Cliente	C3	90	TfM_Extr01
Cobranças » C4 - Impressão de Cartas » C4.1 - Concedimento de Data	C4.1	90	TfM_Cobr05
Cobranças » C4 - Impressão de Cartas » C4.2 - Intervalos Definidos	C4.2	90	TfM_Cobr03
Cobranças » C4 - Impressão de Cartas » C4.3 - por Dias de atraso com Texto Fixo na própria carta	C4.3	90	TfM_Cobr06
Cobranças » C4 - Impressão de Cartas » C4.4 - por Dias de atraso com Texto Pré-digitado por Cliente	C4.4	90	TfM_Cobr04
Cobranças » C4 - Impressão de Cartas » C4.5 - por Dias de atraso por Cliente	C4.5	90	TfM_Cobr02
Cobranças » C4 - Impressão de Cartas » C4.6 - por Dias de atraso sem Texto	C4.6	90	TfM_Cobr11
Cobranças » C4 - Impressão de Cartas » C4.7 - por Período com Produtos	C4.7	90	TfM_Cobr12
Cobranças » C4 - Impressão de Cartas » C4.8 - por Período com Visitas	C4.8	90	TfM_Cobr07
Cobranças » C5 - Liquidações por Cliente/Documento		110	TfLiqDocSel
Cobranças » C6 - Listagens » C6.1 - Avisos por Cliente	C6.1	90	TfM_Avis01
Cobranças » C6 - Listagens » C6.2 - Avisos por Rota..Cliente	C6.2	90	TfM_Avis02
Cobranças » C6 - Listagens » C6.3 - Clientes	C6.3	90	TfM_Clie01
Cobranças » C6 - Listagens » C6.4 - Comissões por Dias de Atraso - 31..90 / 91..180 / 181.365 / 366..DD	C6.4	91	TfM_Comi13
Cobranças » C6 - Listagens » C6.5 - Comissões por Dias de Atraso - 15..60 / 61..150 / 151..DD	C6.5	91	TfM_Comi06
Cobranças » C6 - Listagens » C6.6 - Comissões por Período	C6.6	91	TfM_Comi10
Cobranças » C6 - Listagens » C6.7 - Contas a Receber - Analítico	C6.7	90	TfM_Rece01
Cobranças » C6 - Listagens » C6.8 - Contas a Receber - Dia a Dia	C6.8	90	TfM_Rece05
Cobranças » C6 - Listagens » C6.9 - Contas a Receber Lojas e Rotas	C6.9	90	TfM_Rece04
Cobranças » C6 - Listagens » C6.10 - Contas a Receber Loja..Situações ( baixadas )	C6.10	90	TfM_Rece15
Cobranças » C6 - Listagens » C6.11 - Contas a Receber Vencimentos..Recebimentos	C6.11	183	TfM_Rece08
Cobranças » C6 - Listagens » C6.12 - Inadimplências - Cobradores..Visitas	C6.12	90	TfM_Inad04
Cobranças » C6 - Listagens » C6.13 - Inadimplências - Inadimplentes	C6.13	90	TfM_Inad03
Cobranças » C6 - Listagens » C6.14 - Inadimplências - Lojas..	C6.14	90	TfM_Inad02
Cobranças » C6 - Listagens » C6.15 - Inadimplências - Períodos	C6.15	90	TfM_Inad01
Cobranças » C6 - Listagens » C6.16 - Inadimplências - Primeira Parcela	C6.16	90	TfM_Inad07
Cobranças » C6 - Listagens » C6.17 - Inadimplências - Rotas..	C6.17	90	TfM_Inad06
Cobranças » C6 - Listagens » C6.18 - Inadimplências - Rotas..Cobradores ou Cobradores..Cidades..Bairros	C6.18	90	TfM_Inad08
Cobranças » C6 - Listagens » C6.19 - Inadimplências - Vendedores..	C6.19	90	TfM_Inad05
Cobranças » C6 - Listagens » C6.20 - Recebimentos - Evolução entre Períodos Diferentes	C6.6.20	90	TfM_Cobr15
Cobranças » C6 - Listagens » C6.21 - Recebimentos - Lojas..Cobradores	C6.6.21	90	TfM_Cobr14
Cobranças » C6 - Listagens » C6.22 - Valores Renegociados ( débito anterior + novo valor )	C6.22	90	TfM_Rece11
Cobranças » C6 - Listagens » C6.23 - Valores Renegociados + Parcelas	C6.23	90	TfM_Rece12
Cobranças » C6 - Listagens » C6.24 - Históricos de Renegociações	C6.24	90	TfM_Rece26
Cobranças » C6 - Listagens » C6.25 - Últimos Valores Renegociados por Cliente	C6.25	90	TfM_Rece21
Cobranças » C7 - Renegociações		110	TfRenegociacoes
Cobranças » C8 - Remarcações 		90	TfRemarcacoes
Cobranças » C9 - Serviço de Proteção ao Crédito		228	TfMovtoSpc
Cobranças » C10 - Transferência de Documentos entre Clientes		110	TfTransfDocs
Cobranças » C11 - Visitações/Concedimentos de Datas » Visitação - Lançamentos		90	TfVisitas
Cobranças » C11 - Visitações/Concedimentos de Datas » Concedimentos - Lançamentos		90	TfConceder_Pagamento
Cobranças » C12 - Módulo de Envio de SMSs » Cobranças		90	TfM_Cobr13
Cobranças » C12 - Módulo de Envio de SMSs » Diversos		90	TfM_Esms01
Cobranças » C13 - Módulo de Envio de Emails		216	TfEmails
Cobranças » C14 - Tabela de Faixas Cobranças		90	TfTabelaCobrancas
Consulta		85	TfPesquisas3
EFD » Ajustes de Apurações » SPED Fiscal » Acobertamentos de Documentos Fiscais		86	TfAcobertamentos
EFD » Ajustes de Apurações » SPED Fiscal » Ajustes de Créditos e Débitos do ICMS ( E111 e E113 ) (E200 e E250)		86	TfAjslApuricms
EFD » Ajustes de Apurações » SPED Fiscal » Ajustes de Créditos e Débitos do IPI		86	TfAjslApurIPI
EFD » Ajustes de Apurações » SPED Fiscal » Operações com Cartões de Créditos e/ou Débitos e Carteiras Digitais		86	TfOperCartaoCredDeb
EFD » Ajustes de Apurações » SPED Fiscal » Tabela de Códigos de Ajustes do ICMS		86	TfTabCodAjuApuIcms
EFD » Ajustes de Apurações » SPED Fiscal » Tabela de Códigos de Ajustes do IPI		86	TfTabCodAjuApuIPI
EFD » Ajustes de Apurações » SPED Contribuições » Ajustes de Deduções e Acréscimos do PIS-COFINS-Contrib. Previdenciária		86	TfAjslApurPis_Cofins
EFD » Ajustes de Apurações » SPED Contribuições » Crédito Presumido Sobre Estoque de Abertura		86	TfCredPresumidoEstoqueAbertura
EFD » Ajustes de Apurações » SPED Contribuições » Controle de Saldos de Créditos e Retenções do PIS-COFINS (1100)		86	TfControleSaldoCredPisCofins
EFD » Autorizações de Impressão de Documentos Fiscais (AIDF)		86	TfAIDF
EFD » Geração dos Arquivos Digitais » PAF - Programa Aplicativo Fiscal » Registros R		86	TfM_Paf01
EFD » Geração dos Arquivos Digitais » PAF - Programa Aplicativo Fiscal » Registros do PAF		86	TfM_Paf02
EFD » Geração dos Arquivos Digitais » Sintegra		86	TfM_Stga01
EFD » Geração dos Arquivos Digitais » SPED Contribuições		86	TfM_Sppc01
EFD » Geração dos Arquivos Digitais » SPED Fiscal		86	TfM_Spfi01
EFD » Plano de Contas Referencial ( governo )		86	TfPlanoContasReferencial
EFD » Regiões		2	TfRegioes
EFD » Tabela Auxiliar da Natureza da Receita		86	TfNaturezasReceitas
EFD » Tabela Código Especificador da Substituíção Tributária ( CEST ) 		86	TfTabelaCEST
EFD » Tabela Código Fiscal de Operações e Prestações (CFOP)		86	TfNaturezasFiscais
EFD » Tabela Código da Situação Tributária do COFINS ( Tabela 4.3.4 )		86	TfCOFINS
EFD » Tabela Código da Situação Tributária do ICMS ( Tabela 4.3.1)		86	TfICMS
EFD » Tabela Código da Situação Tributária do IPI		86	TfIPI
EFD » Tabela Código da Situação Tributária do PIS/Pasep ( Tabela 4.3.3 )		86	TfPIS
EFD » Tabela Gênero do Item de Mercadoria/Serviço (Tabela 4.2.1)		86	TfGeneros
EFD » Tabela Código de Ativ., Produtos e Serv. Sujeitos à Contribuição Sobre a Rec. Bruta		86	TfCodAtivProdServicos
EFD » Tabela de Código Situação Tributária IBSCBS		86	TfCST_IBSCBS
EFD » Tabelas Códigos de Classificação Tributária IBSCBS		86	TfCodigosClassifTributaria_IBSCBS
EFD » Unidades Federativas		2	TfUnidadesFederativas
Gestões » Almoxarifado » Matéria Prima e/ou Insumos		88	TfInsumos
Gestões » Almoxarifado » Entradas de Insumos		87	TfEntradasAlmox
Gestões » Almoxarifado » Lotação de Insumos		236	TfLotacaoAlmox
Gestões » Almoxarifado » Saídas Insumos		236	TfSaidasAlmox
Gestões » Almoxarifado » Transferências de Insumos entre Lojas		251	TfTransfAlmox
Gestões » Almoxarifado » Ficha de Estoque		95	TfM_Fich06
Gestões » Almoxarifado » Listagens » A1 - Matéria Prima/Insumos	A1	95	TfM_Insu01
Gestões » Almoxarifado » Listagens » A2 - Entradas	A2	95	Tfm_Enta01
Gestões » Almoxarifado » Listagens » A3 - Saídas	A3	95	Tfm_Saia01
Gestões » Almoxarifado » Listagens » A4 - Transferências	A4	95	TfM_Traa01
Gestões » Almoxarifado » Listagens » A5 - Lotações	A5	95	Tfm_Lota01
Gestões » Almoxarifado » Listagens » A6 - Sugestão de Compras baseado no Estoque Mínimo e Máximo	A6	95	TfM_Suga01
Gestões » Bens Patrimoniais		375	TfBensPatrimoniais
Gestões » Contábil » Eventos		86	TfEventosContabil
Gestões » Contábil » Planos de Contas		86	TfPlanoContasContabil
Gestões » Contábil » Lançamentos		86	TfLancContabil
Gestões » Contábil » Listagens » Balancete		86	TfM_Balc01
Gestões » Contábil » Listagens » Plano de Contas		86	TfM_Plcc01
Gestões » Contábil » Listagens » Razão		86	TfM_Raza01
Gestões » Controle de Estoque Externo » Lançamentos		273	TfControleEstoqueExterno
Gestões » Controle de Estoque Externo » Ficha de Estoque		273	TfM_Fich07
Gestões » Controle de Estoque Externo » Listagens » CE1 - Analítica e Sintética	CE1	279	TfM_Ceex01
Gestões » Controle de Estoque Externo » Listagens » CE2 - Estoque por Bem	CE2	279	TfM_Ceex02
Gestões » Controle de Estoque Unidades » Lançamentos		307	TfControleEstoqueUnidades
Gestões » Controle de Estoque Unidades » Ficha de Estoque		313	TfM_Fich08
Gestões » Controle de Estoque Unidades » Listagens » CEU1 - Analítica e Sintética	CEU1	313	TfM_Ceun01
Gestões » Controle de Estoque Unidades » Listagens » CEU2 - Inventário	CEU2	313	TfM_Ceun02
Gestões » Controle de Pesagem		298	TfEntradasPesagem
Gestões » Financeiro Fiscal » Bancos		103	TfBancosFiscal
Gestões » Financeiro Fiscal » Caixa		147	TfCaixaFiscal
Gestões » Financeiro Fiscal » Contas a Pagar		154	TfPagarFiscal
Gestões » Folha de Pagamentos » Bancos de Horas		345	TfBancosHoras
Gestões » Folha de Pagamentos » Categorias		289	TfFuncCategorias
Gestões » Folha de Pagamentos » Eventos		289	TfEventosFolhaPag
Gestões » Folha de Pagamentos » Funções		289	TfFuncoes
Gestões » Folha de Pagamentos » Funcionários		289	TfFuncionarios
Gestões » Folha de Pagamentos » Livro de Ponto Diário		44	TfLivroPonto
Gestões » Folha de Pagamentos » Sindicatos		289	TfSindicatos
Gestões » Folha de Pagamentos » Tabela Faixa INSS		289	TfTabelaInss
Gestões » Folha de Pagamentos » Tabela IRRF		289	TfTabelaIrrf
Gestões » Frotas » F1 - Acomp. de Insumos de Veículos	F1	98	TfM_Apiv01
Gestões » Frotas » F2 - Acompanhamento de Derivados de Petróleo	F2	400	TfM_Apdv01
Gestões » Frotas » F3 - Conta Corrente de Veículos		97	TfCCVeiculos
Gestões » Produção  » Acompanhamentos		240	TfAcompProducao
Gestões » Produção  » Entradas		94	TfEntradasProd
Gestões » Produção  » Matéria Prima/Insumos		88	TfInsumos
Gestões » Produção  » Requisições		94	TfRequisicaoInsumos
Gestões » Produção  » Saídas		244	TfSaidasProd
Gestões » Produção  » Simulador - Produtos Acabados		94	TfSimuladorProducao
Gestões » Produção  » Simulador - Materia Prima		94	TfSimuladorProducaoInsumos
Gestões » Produção  » Simulador - Kits de Matéria Prima/Insumos		94	TfSimuladorKitInsumos
Gestões » Produção  » Ficha de Estoque		88	TfM_Fich06
Gestões » Produção  » Listagens » P1 - Acompanhamentos	P1	96	Tfm_Acop01
Gestões » Produção  » Listagens » P2 - Custo de Produção por Produto	P2	96	Tfm_Prdc01
Gestões » Produção  » Listagens » P3 - Curvas ABCs - Produção...	P3	96	TfM_CurvP02
Gestões » Produção  » Listagens » P4 - Curvas ABCs - Funcionários..Produção	P4	96	Tfm_CurvP01
Gestões » Produção  » Listagens » P5 - Discrepância (Previsão X Produção...Produtos)	P5	96	TfM_Acop02
Gestões » Produção  » Listagens » P6 - Entradas	P6	96	Tfm_Entp01
Gestões » Produção  » Listagens » P7 - Matéria Prima/Insumos	P7	96	TfM_Insu01
Gestões » Produção  » Listagens » P8 - Saídas	P8	96	Tfm_Saip01
Gestões » Produção  » Listagens » P9 - Previsão de Compras de Insumos Baseado na Venda	P9	96	Tfm_Pcin01
Gestões » Produção  » Listagens » P10 - Produtos Produzidos baseados Ordem Produção/Venda	P10	96	TfM_Prov01
Gestões » Produção  » Listagens » P11 - Ordens de Produção - Venda - Sintética	P11	96	TfM_Copr01
Gestões » Seguros » Grupos de Faixas de Seguro Estendido		2	TfFaixaSeguroGrupo
Gestões » Seguros » Seguradoras		2	TfSeguradoras
Gestões » Seguros » Time de Seguros		2	TfProdutosSeguros
Integrações » 1 - Fiscais - Fortes - AC Fiscal: Inventários		86	TfM_Expf02
Integrações » 2 - Fiscais - Fortes - AC Fiscal - Movimentos (entradas/saídas)		86	TfM_Expf01
Integrações » 3 - Fiscais - Fortes - AC Contábil		86	TfM_Expfc01
Integrações » 4 - Fiscais - ProSoft - Inventários		73	TfM_Expp02
Integrações » 5 - Domínio Dovedeva 		86	TfM_Apif01
Integrações » 6 - Exportação de Arquivos » Clube'S Eletrônico ( Semp Toshiba )		2	TfM_Exps01
Integrações » 6 - Exportação de Arquivos » Diversas		2	TfM_Expe01
Integrações » 6 - Exportação de Arquivos » e-Extrato XML		167	TfIntegracao_eXML
Integrações » 6 - Exportação de Arquivos » e-Extrato TXT		167	TfM_Intc01
Integrações » 6 - Exportação de Arquivos » Seguradoras		167	TfIntegracao_sXML
Integrações » 6 - Exportação de Arquivos » SNGPC para Anvisa		73	TfM_Sngpc
Integrações » 6 - Exportação de Arquivos » e-Commerce CLIMBA		167	TfIntegracaoClimba
Integrações » 7 - Exclusivos Vururidavo » Criptografar Usuários		53	TfM_Gera04
Integrações » 7 - Exclusivos Vururidavo » Operações com a Zlib		53	TfComDescZlib
Integrações » 7 - Exclusivos Vururidavo » Troca de Perfis Lojas...Usuários		53	TfM_Gera06
Integrações » 7 - Exclusivos Vururidavo » Troca de Perfis Produtos		53	TfM_Gera08
Integrações » 8 - Importação de Arquivos » Atualização de Preços de Vendas Baseado em Arquivo CSV		3	TfM_Aprc01
Listagens » - 0 - Alavancagem » 0.1 - Frequência de Vendas e Deduzir quando será a próxima Venda - (PED) (c)	L0.1	185	TfM_Vend41
Listagens » - 0 - Alavancagem » 0.2 - Clientes que mais/menos comprou em cada mês, dentro de um Ano! (PED) (c)	L0.2	185	TfM_Vend42
Listagens » - 0 - Alavancagem » 0.3 - Vendas, Crescimento e Tendência de Crescimento - Anual (PED/PDV) (g)	L0.3	191	TfM_Vend44
Listagens » - 0 - Alavancagem » 0.4 - Vendas, Crescimento e Tendência de Crescimento - Mensal (PED/PDV) (g)	L0.4	191	TfM_Vend45
Listagens » - 0 - Alavancagem » 0.5 - Vendas Mensal, Bimestral, Trimestral, Semestral ou qualquer período (PED/PDV) (g)	L0.5	191	TfM_Vend43
Listagens » - 0 - Alavancagem » 0.6 - Vendas em Valor e Percentual de Clientes Antigos e Clientes Novos (PED) (g) 	L0.6	191	TfM_Vend46
Listagens » - 0 - Alavancagem » 0.7 - Vendas por Faixa Etária ou Idade e Sexo (PED/PDV) (g)	L0.7	191	TfM_Vend47
Listagens » - 0 - Alavancagem » 0.8 - Vendas de Produtos Sazonais ( PED/PDV ) (c)	L0.8	185	TfM_Vend48
Listagens » - 0 - Alavancagem » 0.9 - Vendas - Horas necessárias para Vender um valor acumulando. (PED/PDV) (g)	L0.9	191	TfM_Vend49
Listagens » - 0 - Alavancagem » 0.10 - Vendas de Hoje, Ontem, Mês Atual e Mês Anterior (comparativo).(PED/PDV) (g)	L0.10	191	TfM_Vend50
Listagens » - 0 - Alavancagem » 0.11 - Vendas por Período mas com resultado Semanal (PED/PDV) (g)	L0.11	191	TfM_Vend51
Listagens » - 0 - Alavancagem » 0.12 - Vendas Listagem/Gráfico por Período mas com resultado Mensal (PED/PDV) (g)	L0.12	191	TfM_Vend52
Listagens » - 0 - Alavancagem » 0.13 - Vendas Listagem/Gráfico por Período mas com resultado Semanal (PED/PDV) (g)	L0.13	191	TfM_Vend53
Listagens » - 0 - Alavancagem » 0.14 - Vendas Listagem/Gráfico com resultado de seg. a sex e de fim de semana (PED/PDV) (g)	L0.14	191	TfM_Vend54
Listagens » - 0 - Alavancagem » 0.15 - Vendas Listagem/Gráfico por Metro Quadrado (M2) (PED/PDV) (g)	L0.15	191	TfM_Vend55
Listagens » - 0 - Alavancagem » 0.16 - Vendas Listagem/Gráfico por Funcionário (PED/PDV) (g)	L0.16	191	TfM_Vend56
Listagens » - 0 - Alavancagem » 0.17 - Vendas Listagem/Gráfico com resultado de segunda à domingo (PED/PDV) (g)	L0.17	191	TfM_Vend57
Listagens » - 0 - Alavancagem » 0.18 - Vendas Diária, Semanal, Mensal ou Anual apartír de uma Data (PED/PDV) (g)	L0.18	191	TfM_Vend58
Listagens » - 0 - Alavancagem » 0.19 - Vendas Listagem/Gráfico com Resultado por Turno (manhã, tarde e noite) (PED/PDV) (g)	L0.19	191	TfM_Vend59
Listagens » - 0 - Alavancagem » 0.20 - Vendas Listagem/Gráfico por Canal de Vendas (PED)	L0.20	191	TfM_Vend60
Listagens » - 1 - Administrativo » 1.1 - Acessos	1.1	184	TfM_Aces01
Listagens » - 1 - Administrativo » 1.2 - Diversas...	1.21	184	TfM_Admi01
Listagens » - 1 - Administrativo » 1.3 - Funcionários - Lista	1.3	184	TfM_Func01
Listagens » - 1 - Administrativo » 1.4 - Ponto Diário	1.4	217	TfM_Pont01
Listagens » - 2 - Comercial » 2.0 - Análise de Produtos	L2.0	185	TfM_Anap01
Listagens » - 2 - Comercial » 2.1 - Baixas de Vendas (PED/PDV)	L2.1	185	TfM_Vend22
Listagens » - 2 - Comercial » 2.2 - Cancelamentos com Motivos de Vendas ( PED )	L2.2	185	TfM_Motc01
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.1 - Colaboradores - Intermediadores	L2.3.1	186	TfM_Comi23
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.2 - Colaboradores - Projetistas/Desenhistas	L2.3.2	186	TfM_Comi04
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.3 - Colaboradores - Montadores	L2.3.3	186	TfM_Comi09
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.4 - Colaboradores - Representantes	L2.3.4	186	TfM_Comi01
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.5 - Faixa de Período	L2.3.5	186	TfM_Comi27
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.6 - Gerentes - Vendas - Estornos de Prestações pagas com atrasos	L2.3.6	186	TfM_Comi12
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.7 - Gerentes/Supervisores - Vendas Diárias	L2.3.7	186	TfM_Comi30
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.8 - Ordem de Serviços - Grupos	L2.3.8	186	TfM_Comi15
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.9 - Ordem de Serviços - Técnicos (%)	L2.3.9	186	TfM_Comi17
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.10 - Ordem de Serviços - Técnicos ($)	L2.3.10	186	TfM_Comi26
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.11 - Vendedores - Formas de Pag -> com crediário	L2.3.11	186	TfM_Comi05
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.12 - Vendedores - Formas de Pag -> com entrada	L2.3.12	186	TfM_Comi08
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.13 - Vendedores - Formas de Pag -> Lojas..Vendedores	L2.3.13	186	TfM_Comi20
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.14 - Vendedores - Formas de Pag..Lojas -> Padrão e Depto	L2.3.14	186	TfM_Comi22
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.15 - Vendedores - Grupos	L2.3.15	186	TfM_Comi02
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.16 - Vendedores - Liquidações Primeira Parcela	L2.3.16	186	TfM_Comi07
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.17 - Vendedores - Liquidações Qualquer Parcela	L2.3.17	186	TfM_Comi01
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.18 - Vendedores - Liquidações Comissão por Produto..Grupo	L2.3.18	186	TfM_Comi29
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.19 - Vendedores - Metas	L2.3.19	186	TfM_Comi14
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.20 - Vendedores - Por Preço de Venda a Vista	L2.3.20	186	TfM_Comi18
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.21 - Vendedores - Produtos	L2.3.21	186	TfM_Comi17
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.22 - Vendedores - Seguros	L2.3.22	186	TfM_Comi21
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.23 - Vendedores - Venda -> Consignações...Itens..Planos	L2.3.23	186	TfM_Comi24
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.24 - Vendedores - Venda -> Consignações...Total..Planos	L2.3.24	186	TfM_Comi25
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.25 - Vendedores - Venda -> Intervalo de Valores	L2.3.25	186	TfM_Comi19
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.28 - Vendedores - Venda -> Venda Diária 	L2.3.28	186	TfM_Comi03
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.26 - Vendedores - Venda -> Pagamento 1a. Parcela  Venda	L2.3.26	186	TfM_Comi11
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.27 - Vendedores - Venda -> Projetada	L2.3.27	186	TfM_Comi16
Listagens » - 2 - Comercial » 2.3 - Comissões » 2.3.29 - Usuários - Venda -> Venda Diária 	L2.3.29	186	TfM_Comi28
Listagens » - 2 - Comercial » 2.4 - CockPit-BI (PED/PDV) » 2.4.1 - Comparativo ( SMS, CallCenter) X Vendas	L2.4.1	185	TfM_Sms01
Listagens » - 2 - Comercial » 2.4 - CockPit-BI (PED/PDV) » 2.4.2 - Comparativo Venda Cliente X Venda Geral	L2.4.2	185	TfM_Cock01
Listagens » - 2 - Comercial » 2.4 - CockPit-BI (PED/PDV) » 2.4.3 - Monitor ( PED/PDV)	L2.4.3	191	TfM_Bi01
Listagens » - 2 - Comercial » 2.5 - Curvas ABCs Vendas (PED\PDV) » 2.5.1 - Bens	L2.5.1	185	TfM_Curv16
Listagens » - 2 - Comercial » 2.5 - Curvas ABCs Vendas (PED\PDV) » 2.5.2 - Mix	L2.5.2	185	TfM_Curv10
Listagens » - 2 - Comercial » 2.5 - Curvas ABCs Vendas (PED\PDV) » 2.5.3 - Produção Setorizada	L2.5.3	185	TfM_Curv18
Listagens » - 2 - Comercial » 2.6 - Demonstrativo Diário- ddvec	L2.6	185	TfM_Demo02
Listagens » - 2 - Comercial » 2.7 - Entradas para Marcações	L2.7	185	TfM_Entd05
Listagens » - 2 - Comercial » 2.8 - Estoque, Vendas e Pedidos  (PED/PDV) » 2.8.1 - Quadrimestral ou Período	L2.8.1	185	TfM_Esto14
Listagens » - 2 - Comercial » 2.8 - Estoque, Vendas e Pedidos  (PED/PDV) » 2.8.2 - Semestral ou Período	L2.8.2	185	TfM_Esto27
Listagens » - 2 - Comercial » 2.9 - Estoque Mostruário	L2.9	183	TfM_Dest01
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.1 - Avariados e Usados	L2.10.1	185	TfM_Esto06
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.2 - Faltas de Estoque em Relação ao Fisco	L2.10.2	185	TfM_Esto16
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.3 - Markup	L2.10.3	185	TfM_Esto03
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.4 - por Preço de Compra ou Venda	L2.10.4	185	TfM_Esto02
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.5 - por Preço de Compra e Venda	L2.10.5	185	TfM_Esto19
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.6 - por Loja..Produtos	L2.10.6	185	TfM_Esto01
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.7 - por Período: Sintético	L2.10.7	185	TfM_Esto18
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.8 - por Período: Analítico	L2.10.8	185	TfM_Esto09
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.9 - por Produto..Lojas	2.10.9	185	TfM_Esto04
Listagens » - 2 - Comercial » 2.10 - Inventários » 2.10.10 - Síntese ( PED/PDV)	L2.10.10	185	TfM_Esto07
Listagens » - 2 - Comercial » 2.11 - Giro de Estoque ( entradas/saídas ) (PED/PDV) » 2.11.1 - Período de Compra/Venda	L2.11.1	185	TfM_Vend16
Listagens » - 2 - Comercial » 2.11 - Giro de Estoque ( entradas/saídas ) (PED/PDV) » 2.11.2 - Períodos de Vendas	L2.11.2	185	TfM_Vend33
Listagens » - 2 - Comercial » 2.12 - Metas Compras x Vendas Baseadas Produtos (PED/PDV)	2.12	185	TfM_Cpvd01
Listagens » - 2 - Comercial » 2.13 - Metas Vendas Baseadas Produtos (PED/PDV)	L2.13	185	TfM_Vend36
Listagens » - 2 - Comercial » 2.14 - OpenToBuy	2.14	184	TfM_Otb01
Listagens » - 2 - Comercial » 2.15 - Pedidos de Compras	L2.15	185	TfM_Pedi01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.1 - Distribuição Venda Planejada x Gupos	2.16.1	184	TfM_Dotb01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.2 - Distribuição Venda Planejada x Seção	2.16.2	184	TfM_Dotb02
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.3 - Estoque/Compra/Venda ( PED )	2.16.3	184	TfM_Esto25
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.4 - Inadimplência	L2.16.4	185	TfM_Inad09
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.5 - Lista	L2.16.5	185	TfM_Prod02
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.6 - Lotes	L2.16.6	185	TfM_Lote01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.7 - Período Promocional (PED/PDV)	L2.16.7	185	TfM_Prod01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.8 - Preços Alterados	L2.16.8	185	TfM_Alte03
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.9 - Rotatividade	L2.16.9	185	TfM_Prod02
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.10 - Sem movimentação de Compra e Venda (PED/PDV)	L2.16.10	191	TfM_Vend05
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.11 - Sem Movimentação de Venda (PED/PDV)	L2.16.11	191	TfM_Vend11
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.12 - Sugestão Compras: Mínimo e Máximo (PED/PDV)	2.16.12	185	TfM_Esto11
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.13 - Sugestão Compras: Mínimo e Máximo menos Pedidos - (PED/PDV)	2.16.13	185	TfM_Esto24
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.14 - Sugestão Compras Estoque: Mínimo (PED/PDV)	2.16.14	185	TfM_Suge05
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.15 - Sugestão Compras: Estoque Mínimo, Maximo, Vendas ( PED/PDV)	L2.16.15	185	TfM_Esto22
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.16 - Sugestão Compras: Venda com Pedidos (PED/PDV)	L2.16.16	185	TfM_Suge01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.17 - Sugestão Compras Período de Vendas (PED/PDV)	2.16.17	185	TfM_Suge04
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.18 - Sugestão Compras: Venda sem Pedidos (PED/PDV)	L2.16.18	185	TfM_Suge03
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.19 - Sugestão Compras: Última Compra/Venda (PED/PDV)	L2.16.19	185	TfM_Suge02
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.20 - Sugestão Compras: Reposição em Peças (PED/PDV)	L2.16.20	185	TfM_Repo01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.21 - Sugestão Compras: Máximo + Vendas - Est. Atual (PED/PDV)	2.16.21	185	TfM_Esto21
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.22 - Sugestão de Transferência baseada na Venda e Estoque da Loja - (PED)	2.16.22	185	TfM_Sugt01
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.23 - Última Compra (PED/PDV)	L2.16.23	185	TfM_Suge06
Listagens » - 2 - Comercial » 2.16 - Produtos » 2.16.24 - Sugestão de Transferência baseada no Excesso e Falta de Estoque	2.16.24	185	TfM_Suge07
Listagens » - 2 - Comercial » 2.17 - Seguros » 2.17.1 - Faixas de Valores	L2.17.1	185	TfM_Segu03
Listagens » - 2 - Comercial » 2.17 - Seguros » 2.17.2 - Vendas	L2.17.2	185	TfM_Segu02
Listagens » - 2 - Comercial » 2.18 - Simulador Vendas	L2.18	185	TfM_Simu01
Listagens » - 2 - Comercial » 2.19 - Tabelas de Preços	L2.19	185	TfM_Tabe01
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.1 - Analítica e Sintética (PED/PDV)	L2.20.1	185	TfM_Vend01
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.2 - Clientes (PED/PDV)	L2.20.2	185	TfM_Vend30
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.3 - Evolução Períodos Diferentes ( PED/PDV)	L2.20.3	185	TfM_Vend32
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.4 - Hora (PED/PDV)	L2.20.4	185	TfM_Vend23
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.5 - Metas (PED/PDV)	L2.20.5	185	TfM_Vend36
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.6 - Síntese Agrupada (PED/PDV)	L2.20.6	185	TfM_Vend31
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.7 - Venda de Produtos Agregado a Outro ( PED/PDV)	L2.20.7	185	TfM_Vend39
Listagens » - 2 - Comercial » 2.20 - Vendas » 2.20.8 - Venda Produtos a Preço Médio de Compra e Venda-PED	L2.20.8	185	TfM_Vend40
Listagens » - 3 - Deposito » 3.1 - Entradas	L3.1	187	TfM_Entd01
Listagens » - 3 - Deposito » 3.2 - Entregas Integrada com DAVs e Entregas	L3.2	187	TfM_Entr01
Listagens » - 3 - Deposito » 3.3 - Entregas Integrada Somente com DAVs	L3.3	187	TfM_Entr02
Listagens » - 3 - Deposito » 3.4 - Entregas Integrada com Ped. Assistências	L3.4	279	TfM_Entpa01
Listagens » - 3 - Deposito » 3.5 - Estoque Acomp. Diário de Venda/Estoque	L3.5	187	TfM_Esto08
Listagens » - 3 - Deposito » 3.6 - Estoque Contagem	L3.6	187	TfM_Cont01
Listagens » - 3 - Deposito » 3.7 - Estoque por Loja	L3.7	187	TfM_Esto01
Listagens » - 3 - Deposito » 3.8 - Estoque com todas as lojas	L3.8	187	TfM_Esto04
Listagens » - 3 - Deposito » 3.9 - Ficha de Estoque..Produtos	L3.9	187	TfM_Fich01
Listagens » - 3 - Deposito » 3.10 - Ficha de Estoque..Produtos e Anos	3.10	188	TfM_Fich03
Listagens » - 3 - Deposito » 3.11 - Ficha Cálculo Preço Médio Ponderado Contínuo	3.11	188	TfM_Fich05
Listagens » - 3 - Deposito » 3.12 - Montagens Integrada com DAVs	L3.12	187	TfM_Mont01
Listagens » - 3 - Deposito » 3.13 - Montagens Integrada com Ped. Assistências	L3.13	187	TfM_MonPa01
Listagens » - 3 - Deposito » 3.14 - Reservas Estoque	L3.14	187	TfM_Rese03
Listagens » - 3 - Deposito » 3.15 - Reservas Período	L3.15	187	TfM_Rese02
Listagens » - 3 - Deposito » 3.16 - Transferências entre Lojas	L3.16	187	TfM_Tran01
Listagens » - 3 - Deposito » 3.17 - Vendas com Produtos de Outras Lojas » 3.17.1 - Com Cliente e Total de Quantidade	L3.17.1	187	TfM_Vend08
Listagens » - 3 - Deposito » 3.17 - Vendas com Produtos de Outras Lojas » 3.17.2 - Com Totalização de Valor e Quantidade	L3.17.2	187	TfM_Vend61
Listagens » - 3 - Deposito » 3.18 - Vendas por Operação	L3.18	187	TfM_Vend14
Listagens » - 3 - Deposito » 3.19 - Estoque da Loja Selecionada e Estoque de Todas	L3.19	187	TfM_Esto26
Listagens » - 4 - Financeiro » 4.0 - Acertos de Viagens de Funcionários	4.0	98	Tfm_Acvf01
Listagens » - 4 - Financeiro » 4.1 - Apuração de Receitas - Despesas	4.1	183	TfM_Rcpg02
Listagens » - 4 - Financeiro » 4.2 - Borderôs	4.2	183	TfM_Bord01
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.1 - Analítica	4.3.1	340	TfM_Cent02
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.2 - Despesas x ( Vendas / Rec ) por Centro	4.3.2	340	TfM_Cent07
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.3 - Despesas x ( Vendas / Rec ) por Loja	4.3.3	340	TfM_Cent06
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.4 - Evolução Despesas - Mês..Anos	4.3.4	340	TfM_Cent08
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.5 - Evolução Despesas - Período..Anos	4.3.5	340	TfM_Cent09
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.6 - Lista	4.3.6	340	TfM_Cent01
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.7 - Sintética - Lojas..Centros	4.3.7	340	TfM_Cent03
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.8 - Sintética - Grupos	4.3.8	340	TfM_Cent04
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.9 - Sintética - Grupos..Centros	4.3.9	340	TfM_Cent05
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.10 - Síntese	L4.3.10	340	TfM_Cent10
Listagens » - 4 - Financeiro » 4.3 - Centros de Custos ( Despesas ) » 4.3.11 - Síntese Mensal	L4.3.11	340	TfM_Cent11
Listagens » - 4 - Financeiro » 4.4 - Conciliações Bancárias	4.4	183	TfM_Banc01
Listagens » - 4 - Financeiro » 4.5 - Conta Corrente de Clientes	4.5	183	TfM_Cccl01
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.1 - Analítica Bandeiras..Operadoras	4.6.1	183	TfM_Rece23
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.2 - Analítica Clientes..Vencimentos	4.6.2	183	TfM_Rece16
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.3 - Analítica Vencto/Pagto/Lançto.	4.6.3	183	TfM_Rece01
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.4 - Analítica Vencimentos..Pagamentos	4.6.4	183	TfM_Rece08
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.5 - Congelado Lançamento	4.6.2.1	183	TfM_Rece18
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.6 - Congelado Lançamento/Pagamento	4.6.6	183	TfM_Rece19
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.7 - Recebimentos e Horas	L4.6.7	183	TfM_Rece24
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.8 - Sintética Baixadas sem Registro no Caixa	L4.6.8	183	TfM_Rece14
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.9 - Sintética Baseada no Lanç. Contas a Receber e Período de Vencimento	L4.6.9	183	TfM_Rece27
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.10 - Sintética Bens a Bens	L4.6.10	183	TfM_Rece22
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.11 - Sintética Clientes a Clientes	L4.6.11	183	TfM_Rece07
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.12 - Sintética Dia a Dia	L4.6.12	183	TfM_Rece05
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.13 - Sintética Conciliação de Cartões	L4.6.13	183	TfM_Rece25
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.14 - Sintética Formas de Pagamentos	L4.6.14	183	TfM_Rece17
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.15 - Sintética Loja e Lojas	L4.6.15	183	TfM_Rece04
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.16 - Sintética Quantidade Parcela	L4.6.16	183	TfM_Rece13
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.17 - Sintética Renegociações	L4.6.17	183	TfM_Rece11
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.18 - Sintética Vencimento e Recebimento	L4.6.18	183	TfM_Rece20
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.19 - Sintética Venda e Recebimento	L4.6.19	183	TfM_Rece06
Listagens » - 4 - Financeiro » 4.6 - Contas a Receber » 4.6.20 - Sintética - A Receber ou Recebido por Loja, Rota, Cidade e Bairro	C6.20	90	TfM_Rece28
Listagens » - 4 - Financeiro » 4.7 - Contas a Pagar » 4.7.1 - Normal	4.7.1	183	TfM_Paga01
Listagens » - 4 - Financeiro » 4.7 - Contas a Pagar » 4.7.2 - Congelado - Lançamento	4.7.2	183	TfM_Paga18
Listagens » - 4 - Financeiro » 4.7 - Contas a Pagar » 4.7.3 - Congelado - Lançamento..Pagamento	4.7.3	183	TfM_Paga19
Listagens » - 4 - Financeiro » 4.7 - Contas a Pagar » 4.7.4 - Formas de Pagamentos	4.7.4	183	TfM_Paga02
Listagens » - 4 - Financeiro » 4.7 - Contas a Pagar » 4.7.5 - Verificar Docs. da Entrada Entrou no Contas a Pagar	4.7.5	183	TfM_Paga03
Listagens » - 4 - Financeiro » 4.8 - Contas a Receber..Contas a Pagar	4.8	183	TfM_Rcpg01
Listagens » - 4 - Financeiro » 4.9 - Controle de Créditos ( trocas / devoluções )	4.9	183	TfM_Ctc01
Listagens » - 4 - Financeiro » 4.10 - Conta Corrente de Funcionários	4.10	183	TfM_CCF01
Listagens » - 4 - Financeiro » 4.11 - Conta Corrente de Fornecedores	4.11	399	TfM_TCTC01
Listagens » - 4 - Financeiro » 4.12 - Fluxo de Caixa	4.12	183	TfM_Flux01
Listagens » - 4 - Financeiro » 4.13 - Saldos Financeiro (cb/cx/ts)	4.13	183	TfM_Slfi01
Listagens » - 4 - Financeiro » 4.14 - TEF ( transações eletrônicas )	4.14	183	TfM_Tef01
Listagens » - 4 - Financeiro » 4.15 - Tesouraria - Cheques	4.15	183	TfM_Teso02
Listagens » - 4 - Financeiro » 4.16 - Tesouraria - Fluxo ( Saldo, Entradas e Saídas )	4.16	183	TfM_Teso01
Listagens » - 4 - Financeiro » 4.17 - Tesouraria - Saldo / Forma de Pagamento 	4.17	183	TfM_Teso03
Listagens » - 5 - Gerenciais » 5.1 - Apurações de Lucros - (PED/PDV)	L5.1	191	TfM_Lucr01
Listagens » - 5 - Gerenciais » 5.2 - Cobertura de Estoque / Vendas	L5.2	191	TfM_Cobe01
Listagens » - 5 - Gerenciais » 5.3 - DFE - Demonstrativo de Fechamento do Exercício	L5.3	191	TfM_Demo03
Listagens » - 5 - Gerenciais » 5.4 - DRE - Demonstrativo de Resultados do Exercício	L5.4	191	TfM_Demo01
Listagens » - 5 - Gerenciais » 5.5 - Evolução de Vendas Mês...Anos (PED/PDV)	L5.5	191	TfM_Vend17
Listagens » - 5 - Gerenciais » 5.6 - Evolução de Vendas Período..Anos (PED/PDV)	L5.6	191	TfM_Vend18
Listagens » - 5 - Gerenciais » 5.7 - Evolução de Vendas Períodos Diferentes (PED/PDV)	L5.7	191	TfM_Vend32
Listagens » - 5 - Gerenciais » 5.8 - Mapa de Lucro Diário (PED/PDV)	L5.8	191	TfM_Vend13
Listagens » - 5 - Gerenciais » 5.9 - PMEpa - Prazo Médio de Estocagem ( prod. acabados )	L5.9	191	TfM_Pme01
Listagens » - 5 - Gerenciais » 5.10 - PMR - Prazo Médio de Recebimento ( das Vendas )	L5.10	191	TfM_Pmr01
Listagens » - 5 - Gerenciais » 5.11 - PMP - Prazo Médio de Pagamento ( das Compras )	L5.11	191	TfM_Pmp01
Listagens » - 5 - Gerenciais » 5.12 - Tabela de Preços Analítica	L5.12	191	TfM_Tabe02
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.1 - Vendas..Comparativo Período - (PED/PDV)	L5.13.1	191	TfM_Vend25
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.2 - Vendas Data,Dia,Mês e Ano (PED/PDV)	L5.13.2	191	TfM_Vend10
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.3 - Vendas Meses ( PED/PDV)	L5.13.3	191	TfM_Vend35
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.4 - Vendas Semanal ( PED/PDV )	L5.13.4	191	TfM_Vend38
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.5 - Vendas Data e Dia (pc/pv líquido) (PED/PDV)	L5.13.5	191	TfM_Vend34
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.6 - Vendas..Horas (PED/PDV)	L5.13.6	191	TfM_Vend23
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.7 - Vendas, Recebimentos e Despesas (PED/PDV)	L5.13.7	191	TfM_Resu01
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.8 - Vendas Bandeiras de Cartões (PED/PDV)	L5.13.8	191	TfM_Vend19
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.9 - Vendas Condições de Pagamentos Lojas	L5.13.9	191	TfM_Vend12
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.10 - Vendas Condições de Pagamentos Vendedores	L5.13.10	191	TfM_Vend09
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.11 - Vendas Cliente, Venda, Compra e Custo (PED/PDV)	L5.13.11	191	TfM_Vend20
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.12 - Vendas Formas de Pagamentos (PED/PDV)	L5.13.12	191	TfM_Vend02
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.13 - Vendas Grupos Lojas e Clientes (PED/PDV)	L5.13.13	191	TfM_Vend27
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.14 - Vendas Loja e Vendedores (PED/PDV)	L5.13.14	191	TfM_Vend07
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.15 - Vendas Planos de Pagamentos (PED/PDV)	L5.13.15	191	TfM_Vend03
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.16 - Vendas Tipos de Operações (PED/PDV)	L5.13.16	191	TfM_Vend24
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.17 - Vendas Síntese (PED/PDV)	L5.13.17	191	TfM_Vend04
Listagens » - 5 - Gerenciais » 5.13 - Vendas » 5.13.18 - Vendas e Seguros	L5.13.18	191	TfM_Vend21
Listagens » - 6 - Lojas » 6.1 - Agenda Telefônica	L6.1	188	TfM_Agen01
Listagens » - 6 - Lojas » 6.2 - Acerto de Estoque Físico	L6.2	188	TfM_Acer01
Listagens » - 6 - Lojas » 6.3 - Caixas » 6.3.1 - Movimentos	L6.3.1	189	TfM_Caix01
Listagens » - 6 - Lojas » 6.3 - Caixas » 6.3.2 - Despesas Gerais - Centros de Custos	L6.3.2	340	TfM_Cent02
Listagens » - 6 - Lojas » 6.3 - Caixas » 6.3.3 - Documentos Estornados	L6.3.3	189	TfM_Etno01
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.1 - Aniversariantes	L6.4.1	188	TfM_Aniv01
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.2 - Etiquetas - Aniversariantes	L6.4.2	188	TfM_Etiq01
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.3 - Etiquetas - Seleção	L6.4.3	188	TfM_Etiq03
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.4 - Inativos por Período de Vendas	L6.4.4	188	TfM_Vend06
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.5 - Listas Diversas	L6.4.5	188	TfM_Clie01
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.6 - Lista Primeira Compra	L6.4.6	188	TfM_Clie07
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.7 - Lista Última Compra	L6.4.7	188	TfM_Clie09
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.8 - Marketing	L6.4.8	188	TfM_Clie03
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.9 - por Número de Parcelas	L6.4.9	188	TfM_Rece09
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.10 - por Período de Vendas	L6.4.10	188	TfM_Clie06
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.11 - Quantitativo por Período de Vendas	L6.4.11	188	TfM_Clie02
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.12 - sem Débitos	L6.4.12	188	TfM_Rece10
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.13 - Síntese - Cidades	L6.4.13	188	TfM_Clie05
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.14 - Síntese - Rotas	L6.4.14	188	TfM_Clie04
Listagens » - 6 - Lojas » 6.4 - Clientes » 6.4.15 - Vendas com 1o. ou todos os Valores Vencidos	L6.4.15	188	TfM_Clie08
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.1 - Analítica e Sintétca (PED/PDV)	L6.5.1	191	TfM_Entd01
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.2 - Complementos e Encargos(PED/PDV)	L6.5.2	191	TfM_Entd02
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.3 - Curvas ABCs - Fornecedores (PED\PDV)	L6.5.3	188	TfM_Crve03
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.4 - Curvas ABCs - Fornecedor e Produtos(PED\PDV)	L6.5.4	188	TfM_Crve02
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.5 - Curvas ABCs - Lojas (PED\PDV)	L6.5.5	188	TfM_Crve04
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.6 - Curvas ABCs - Marcas(PED\PDV)	L6.5.6	188	TfM_Crve06
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.7 - Curvas ABCs - Marcas..Produtos(PED\PDV)	L6.5.7	188	TfM_Crve05
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.8 - Curvas ABCs - Seções..Grupos(PED/PDV)	L6.5.8	188	TfM_Crve01
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.9 - Curvas ABCs - Produtos ( PED/PDV)	L6.5.9	188	TfM_Crve07
Listagens » - 6 - Lojas » 6.5 - Compras » 6.5.10 - Mensais ( PED\PDV )	L6.5.10	188	TfM_Entd06
Listagens » - 6 - Lojas » 6.6 - Conhecimentos de Transportes - CTEs	6.6	301	TfM_Dcte01
Listagens » - 6 - Lojas » 6.7 - Cotações	6.7	357	TfM_Cota01
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.1 - Contagem	L6.8.1	188	TfM_Cont01
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.2 - Etiquetas Jato de Tinta sem Barras	L6.8.2	188	TfM_Etiq05
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.3 - Etiquetas Jato de Tinta com Barras	6.8.3	188	TfM_Etiq06
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.4 - Externo	L6.8.4	188	TfM_Esto23
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.5 - por Loja	L6.8.5	188	TfM_Esto01
Listagens » - 6 - Lojas » 6.8 - Estoque » 6.8.6 - Reservas	L6.8.6	188	TfM_Esto05
Listagens » - 6 - Lojas » 6.9 - Lotes - Vendas	L6.9	188	TfM_Lote02
Listagens » - 6 - Lojas » 6.10 - Movimentos de Avariados e Usados	L6.10	129	TfM_Enua01
Listagens » - 6 - Lojas » 6.11 - Notas Fiscais	L6.11	188	TfM_Notf01
Listagens » - 6 - Lojas » 6.12 - Pedidos Assistências	L6.12	188	TfM_Pass01
Listagens » - 6 - Lojas » 6.13 - Propostas	L6.13	188	TfM_Prop01
Listagens » - 6 - Lojas » 6.14 - Seriais - Situação	L6.14	188	TfM_Seri01
Listagens » - 6 - Lojas » 6.15 - Seriais - Entradas	L6.15	188	TfM_Seri02
Listagens » - 6 - Lojas » 6.16 - Solicitações	L6.16	188	TfM_Soli01
Listagens » - 6 - Lojas » 6.17 - Tabelas de Preços	L6.17	188	TfM_Tabe01
Listagens » - 6 - Lojas » 6.18 - Transferências entre Lojas	L6.18	188	TfM_Tran01
Listagens » - 6 - Lojas » 6.19 - Vendas Consignadas	L6.19	188	TfM_Vend26
Listagens » - 6 - Lojas » 6.20 - Vendas por Item - (PED/PDV)	L6.20	188	TfM_Vend15
Listagens » - 6 - Lojas » 6.21 - Vendas por Venda - (PED/PDV)	L6.21	188	TfM_Vend01
Listagens » - 7 - Setor Fiscal » 7.0 - Comparativo de Vendas e Fiscos de Saídas	7.0	190	TfM_Apoi16
Listagens » - 7 - Setor Fiscal » 7.1 - Conhecimentos de Transportes - CTEs	7.1	301	TfM_Dcte01
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.1 - Analítica e Sintética	7.2.1	190	TfM_Apoi06
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.2 - CFOP - CST ICMS	7.2.2	190	TfM_Entd03
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.3 - CFOP - CST PIS/COFINS	7.2.3	190	TfM_Entd04
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.4 - Com Incidências de IPI ( TIPI )	7.2.4	190	TfM_Apoi14
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.5 - Duplicidades de Documentos	7.2.5	190	TfM_Apoi17
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.6 - Mensais	L7.2.6	190	TfM_Entd06
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.7 - Produtos	7.2.7	190	TfM_Apoi05
Listagens » - 7 - Setor Fiscal » 7.2 - Entradas ( emissão de terceiros + própria) » 7.2.8 - NCM	7.2.8	190	TfM_Cncm01
Listagens » - 7 - Setor Fiscal » 7.3 - Entradas e Saídas por CFOP	7.3	190	TfM_Etsd01
Listagens » - 7 - Setor Fiscal » 7.4 - Faltas de Estoque em Relação Estoque Físico	L7.4	190	TfM_Apoi01
Listagens » - 7 - Setor Fiscal » 7.5 - Inventários » 7.5.1 - Apuração por Data em Qtd - Fisco..Físico	7.5.1	190	TfM_Esto10
Listagens » - 7 - Setor Fiscal » 7.5 - Inventários » 7.5.2 - Apuração por Data em Qtd ( saldo atual = (sa + (ep - sp ))	7.5.2	190	TfM_Apoi09
Listagens » - 7 - Setor Fiscal » 7.5 - Inventários » 7.5.3 - Apuração por Data em Valor	7.5.3	190	TfM_Apoi08
Listagens » - 7 - Setor Fiscal » 7.5 - Inventários » 7.5.4 - Apuração de Estoque em Tela	7.5.4	190	TfM_Apoi02
Listagens » - 7 - Setor Fiscal » 7.5 - Inventários » 7.5.5 - Produto..Lojas	7.5.5	185	TfM_Esto04
Listagens » - 7 - Setor Fiscal » 7.6 - Pis e Cofins » 7.6.1 - Créditos de Amortizações / Depreciações	7.6.1	190	TfM_Cbda01
Listagens » - 7 - Setor Fiscal » 7.6 - Pis e Cofins » 7.6.2 - Produtos	7.6.2	190	TfM_Prod03
Listagens » - 7 - Setor Fiscal » 7.6 - Pis e Cofins » 7.6.3 - Resumo por CFOP ( c - d )	7.6.3	190	TfM_Rspc01
Listagens » - 7 - Setor Fiscal » 7.6 - Pis e Cofins » 7.6.4 - Saídas por CST	7.6.4	190	TfM_Rspc02
Listagens » - 7 - Setor Fiscal » 7.7 - Produtos - Contagem de Estoque	L7.7	190	TfM_Cont01
Listagens » - 7 - Setor Fiscal » 7.8 - Produtos - NCM	7.8	190	TfM_Prod04
Listagens » - 7 - Setor Fiscal » 7.9 - Produtos e Impostos ( markup )	7.9	190	TfM_Prod06
Listagens » - 7 - Setor Fiscal » 7.10 - Reduções Z	7.10	190	TfM_Redu01
Listagens » - 7 - Setor Fiscal » 7.11 - Registros Fiscais de Apuração do ICMS	7.11	190	TfM_Apoi15
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.1 - Cupons Fiscais  - Analítico..Sintético	7.12.1	190	TfM_Apoi04
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.2 - Cupons Fiscais - CFOP..CST ICMS	7.12.2	190	TfM_CF01
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.3 - Cupons Fiscais - Demonstrativo Financeiro	7.12.3	190	TfM_Apoi11
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.4 - Cupons Fiscais - Produtos	7.12.4	190	TfM_Apoi03
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.5 - Cupons Fiscais - Histórico por Produto	7.12.5	190	TfM_Apoi07
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.6 - Cupons e Notas Fiscais - Vendas e Financeiro Dia a Dia	7.12.6	190	TfM_Apoi18
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.7 - Notas Fiscais e Cupons Fiscais por NCM (vendas) 	7.12.7	190	TfM_Vncm01
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.8 - Notas Fiscais e Cupons Fiscais ( compras/vendas a preço médio)	7.12.8	190	TfM_VendF01
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.9 - Notas Fiscais - Analítica..Sintética	7.12.9	190	TfM_Notf01
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.10 - Notas Fiscais - CFOP..CST ICMS	7.12.10	190	TfM_Notf02
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.11 - Notas Fiscais e Cupons Fiscais CFOP CST PIS..COFINS	7.12.11	190	TfM_Cfnf01
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.12 - Notas Fiscais de Serviços	7.12.12	190	TfM_Notf03
Listagens » - 7 - Setor Fiscal » 7.12 - Saídas ( emissão própria ) » 7.12.13 - Parcelamento	7.12.13	190	TfM_Apoi10
Listagens » - 7 - Setor Fiscal » 7.13 - Conta Corrente de Venda p/ Entrega Futura	7.13	190	TfM_CCNF01
Listagens » - 8 - Personalizadas	9	225	TfGeradorRel
)ESPERADO";

inline const char kPainelEsperado[] = R"ESPERADO(actCaixas	TfCaixas	155	
actDashBoard	TfM_DashBoard	191	L2.4.3
actSimulador	TfSimuladorVendas	27	
actBackup	TfBackups	293	
actAgendaContatos	TfAgenda	41	
actAgendaCompromissos	TfAgendaCompromissos	40	
actClientes	TfClientes	31	
actCallCenter	TfCallCenter	42	
actControleDemandas	TfControleDemandas	290	
actConferencias	TfConferencias	115	
actEntregas	TfEntregasLotes	55	
actMetasVendas	TfMetas	2	
actMontagens	TfMontagensLotes	81	
actPropostas	TfPropostas	24	
actSolicitacoes	TfSolicitacoes	142	
actSorteios	TfSorteios	9	
actCTe	TfDacte	301	
actNFe	TfNotasFiscais	73	
actNFSe	TfNotasFiscaisServicos	130	
actMDFe	TfManifestosEletronicos	73	
actCientizacaoEletronica	TfManifestador	73	
actEntradasFiscos	TfEntradasApoio	135	
actSaidasFiscos	TfSaidasApoio	73	
actSorteiosFiscos	TfSorteios	9	
actOrdensProducao	TfOrdensProducao	135	
actCotacoes	TfCotacoes	355	
actPedidosComprasProdutos	TfPed_Compras	126	
actPedidosPecasAssistencia	TfPed_Pecas_Assist	127	
actPedidoAssistencia	TfPed_Ass	77	
actProdutos	TfProdutos	3	
actPedidoUsadosAvarias	TfMovimentos_UA	129	
actEtiquetasProdutos	TfM_Etiq04	188	
actEtiquetaBalancaPeso	TfM_Bala03	3	
actEtiquetaBalancaInformacaoNutricional	TfM_Bala04	3	
actFichaEstoque	TfM_Fich01	188	
actFornecedoresProdutos	TfCredores	46	
actPedidoSolicitacao	TfSolicitacoes	142	
actPedidoReservaEstoque	TfReservas	26	
actAcertosViagens	TfAcertosViagens	97	
actBoletoBancarios	TfBoletos	103	
actBorderos	TfBorderos	160	
actCentrosCustos	TfCentrosCustos	159	
actConciliacaoBancarias	TfBancos	103	
actContasPagar	TfPagar	154	
actContasReceber	TfReceber	48	
actCCCartoes	TfCCCartoes	156	
actCCClientes	TfCCC	101	
actCCCheques	TfCCCheques	349	
actCCFuncionários	TfCCF	158	
actCCFornecedores	TfTabCreditosCredores	105	
actCCVeiculos	TfCCVeiculos	362	
actControleVoucher	TfVpcs	152	
actControleCreditosClientes	TfControleCreditos	99	
acteExtrato	TfIntegracao_eXML	167	
actProvisaoCaixa	TfProvisoesFCX	154	
actRecibos	TfRecibos	285	
actTesouraria	TfTesouraria	147	
actConfigurarImpressoras	TfLojasConfig	2	
actLeitorBuscaPrecos	TfM_Leit01	3	
actConfigurarMenuVururidavo	TfConfigAcessoMenuPrincipal	53	
actAcertosViagensFrotas	TfAcertosViagensVeiculos	97	
actControlePNEUS	TfAcompPneuVeic	97	
actDerivadosPetroleo	TfAcompDerVeic	97	
actInsumoVeiculos	TfAcompInsVeic	97	
actionMaquinasEquipamentos	TfAcompMaqEquip	98	
actVeiculos	TfVeiculos	97	
)ESPERADO";

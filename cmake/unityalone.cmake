# Sources that compile alone in a unity build: each defines, at file scope (an anonymous
# namespace, a static function or constant, a macro), a name that another source of its library
# or test program defines too. A source that stops clashing leaves the list.

# Whole families of sources written to one pattern, each with the same file-scope names.
set(DZ_UNITY_ALONE_MATCHING
  # the SPED blocks: each its own declare() and field helpers
  "^fiscal/sped/bloco[a-z0-9]*\\.cpp$"
)

set(DZ_UNITY_ALONE
  bench/dfe/nfe_bench.cpp
  bench/registers/clientes_bench.cpp
  bench/registers/produtos_bench.cpp
  bench/reports/paymentform_bench.cpp
  app/fcaixamensagem.cpp
  app/fconfigacessomenuprincipal.cpp
  app/formopener.cpp
  app/fsenha.cpp
  app/menuprincipaltabela.cpp
  core/currency.cpp
  data/modules/registrosbasicos.cpp
  data/modules/registrousuarios.cpp
  data/operations/financialposting.cpp
  data/operations/payablesgeneration.cpp
  data/operations/smallsalesops.cpp
  data/schema/schemacheck.cpp
  data/schema/steps2025.cpp
  finance/bankws/bancobrasilws.cpp
  finance/boleto/viruboletoretornows.cpp
  finance/receivables/freceber.cpp
  fiscal/dfe/dfewebservice.cpp
  fiscal/nfe/nfer.cpp
  fiscal/nfe/nferegras.cpp
  fiscal/sped/spedcodigos.cpp
  labels/layouts/etiquetasgondulapreco.cpp
  labels/layouts/etiquetaspequenas.cpp
  labels/layouts/etiquetasplanovolume.cpp
  labels/layouts/etiquetastagslargas.cpp
  labels/layouts/etiquetastrespequenas.cpp
  labels/layouts/etiquetastresproduto.cpp
  labels/printer/pplawriter.cpp
  labels/printer/zplwriter.cpp
  registers/simuladorprecos.cpp
  reports/sales/salelisting_customers.cpp
  reports/sales/salelisting_models.cpp
  sales/dmvitens.cpp
  sales/dmvpagamentos.cpp
  tests/app/menuprincipal_test.cpp
  tests/app/principal_test.cpp
  tests/app/registrossistema_test.cpp
  tests/app/usuarios_test.cpp
  tests/core/texts_test.cpp
  tests/data/operations/documentoperationsii_test.cpp
  tests/data/operations/financialposting_test.cpp
  tests/data/operations/invoiceoperations_test.cpp
  tests/data/operations/notereceivables_test.cpp
  tests/data/operations/runtime_test.cpp
  tests/finance/bankws/despachante_test.cpp
  tests/finance/receivablesform_test.cpp
  tests/finance/receivablesmodule_test.cpp
  tests/fiscal/nfe/nfer_test.cpp
  tests/fiscal/nfe/nfertxt_test.cpp
  tests/fiscal/sped/blocos_test.cpp
  tests/labels/layouts_test.cpp
  tests/registers/registers_test.cpp
  tests/registers/rules_test.cpp
  tests/reports/sales/paymentformlisting_test.cpp
  ui/search/fpesquisas5.cpp
)

# Caixa SICOB return files built field by field at their positions, independently of the library.
import os


def registro(tamanho, campos):
    linha = [' '] * tamanho
    for inicio, texto in campos:
        for i, ch in enumerate(texto):
            linha[inicio - 1 + i] = ch
    texto = ''.join(linha)
    assert len(texto) == tamanho, texto
    return texto


def gravar(nome, linhas):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), nome), 'w', newline='') as f:
        f.write('\r\n'.join(linhas) + '\r\n')


# CNAB 240: file and batch headers, segments T and U, trailers.
def headers240():
    return [registro(240, [(1, '10400000'), (18, '2'), (19, '11222333000181'), (53, '01234'), (58, '0'),
                           (59, '000000012345'), (72, '6'), (73, 'LOJA EXEMPLO LTDA'),
                           (103, 'CAIXA ECONOMICA FEDERAL'), (143, '2'), (144, '15032025'), (158, '000042')]),
            registro(240, [(1, '10400011T0100020'), (18, '2'), (19, '011222333000181'), (184, '00000042'),
                           (192, '15032025'), (200, '17032025')])]


def segmento_t(seq, ocorrencia, nosso, motivo, valor='000000000010000'):
    return registro(240, [(1, '10400013'), (9, '%05d' % seq), (14, 'T'), (16, ocorrencia), (47, nosso),
                          (59, 'TIT-' + nosso.lstrip('0')), (74, '10032025'), (82, valor),
                          (106, 'NF1001'), (199, '000000000000180'), (214, motivo)])


def segmento_u(seq, ocorrencia, credito, recebido='000000000010250'):
    return registro(240, [(1, '10400013'), (9, '%05d' % seq), (14, 'U'), (16, '06'), (18, '000000000000250'),
                          (33, '000000000000000'), (48, '000000000000000'), (63, '000000000000000'),
                          (78, recebido), (93, '000000000000000'), (108, '000000000000000'),
                          (123, '000000000000000'), (138, ocorrencia), (146, credito)])


def retorno240(segmentos):
    n = len(segmentos)
    return headers240() + segmentos + [registro(240, [(1, '10400015'), (18, '%06d' % (n + 2))]),
                                       registro(240, [(1, '10499999'), (18, '000001'), (24, '%06d' % (n + 4))])]


# CNAB 400: header, details of kind "1" and "7", trailer.
def detalhe400(tipo, carteira, nosso, ocorrencia, motivo='  ', valor='0000000015000', seq=2):
    return registro(400, [(1, tipo), (2, '02'), (4, '11222333000181'), (39, 'TIT-' + nosso.lstrip('0')),
                          (63, nosso), (87, motivo), (107, carteira), (109, ocorrencia), (111, '150325'),
                          (117, 'NF1001'), (147, '100325'), (153, valor), (176, '000001'),
                          (182, '0000180'), (189, '0000000000000'), (215, '0000000000000'),
                          (228, '0000000000000'), (241, '0000000000000'), (254, '0000000015300'),
                          (267, '0000000000300'), (280, '0000000000000'), (294, '170325'),
                          (395, '%06d' % seq)])


def retorno400(detalhes, banco='104'):
    header = registro(400, [(1, '02RETORNO01COBRANCA'), (27, '1234'), (31, '5'), (32, '00012345'), (40, '6'),
                            (47, 'LOJA EXEMPLO LTDA'), (77, banco + 'C ECON FEDERAL'), (95, '150325'),
                            (101, '0000042'), (150, '0000123'), (395, '000001')])
    linhas = [header] + detalhes
    linhas.append(registro(400, [(1, '9'), (395, '%06d' % (len(linhas) + 1))]))
    return linhas


if __name__ == '__main__':
    gravar('sicob_retorno_240.ret', retorno240([
        segmento_u(1, '14032025', '17032025'),          # before any T: changes nothing
        segmento_t(2, '06', '9000012345', '00'),
        segmento_u(3, '14032025', '17032025'),
        segmento_t(4, '03', '8212345678', '08', '000000000005000'),
        segmento_u(5, '00000000', '00000000', '000000000000000'),
    ]))
    gravar('sicob_retorno_240_valor_nao_numerico.ret', retorno240([
        segmento_t(1, '06', '9000012345', '00', '0000000000100X0'),
        segmento_u(2, '14032025', '17032025'),
        segmento_t(3, '03', '8212345678', '08', '000000000005000'),
        segmento_u(4, '00000000', '00000000', '000000000000000'),
    ]))
    gravar('sicob_retorno_240_outro_banco.ret',
           ['237' + l[3:] for l in retorno240([segmento_t(1, '02', '9000012345', '00')])])
    gravar('sicob_retorno_240_sem_trailer.ret', retorno240([segmento_t(1, '02', '9000012345', '00')])[:-2])
    gravar('sicob_retorno_400.ret', retorno400([
        detalhe400('1', '14', '00821234567', '21', seq=2),
        detalhe400('7', '11', '00900001234', '02', '03', '0000000005000', seq=3),
    ]))
    gravar('sicob_retorno_400_valor_nao_numerico.ret', retorno400([
        detalhe400('1', '14', '00821234567', '21', valor='00000000150X0', seq=2),
        detalhe400('7', '11', '00900001234', '02', '03', '0000000005000', seq=3),
    ]))
    gravar('sicob_retorno_400_outro_banco.ret', retorno400([detalhe400('1', '14', '00821234567', '21')], '237'))
    gravar('sicob_retorno_400_truncado.ret', retorno400([
        detalhe400('1', '14', '00821234567', '21', seq=2),
        detalhe400('7', '11', '00900001234', '02', '03', '0000000005000', seq=3),
    ])[:-1])

# Builds Banco Safra's reference CNAB 400 remittance from the record positions, independently of
# the C++ writer, and prints the hand-checked digits and barcode.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, soma, fator, dv_geral

def dv(nn):
    r=soma(nn,9)%11
    return '1' if r==0 else '0' if r==1 else str(11-r)
def barras(venc, centavos, livre):
    c='4229'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]
ACD='01234'+'00012345'+'6'
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,ACD),(47,a('LOJA EXEMPLO LTDA',30)),(77,'422'),
           (80,a('BANCO SAFRA',15)),(95,'######'),(392,'007'),(395,'000001')])
def det(seq, nn, ocorr, venc, valor, esp, instr, i3, campo206, dias, desc_tipo, mora_data='      '):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,ACD),(38,a('TIT-'+str(nn),25)),(63,z(nn,9)),(86,mora_data),
        (102,'000'),(106,i3),(108,'1'),(109,ocorr),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'42200000'),
        (148,esp),(150,'N'),(151,'020125'),(157,instr),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),
        (206,campo206),(219,'01'),(221,z(52998224725,14)),(235,a('José da Conceição',40)),(275,a('Rua das Flores 100',40)),
        (315,a('Centro',10)),(327,'80010000'),(335,a('Curitiba',15)),(350,'PR'),(382,z(dias,3)),(388,desc_tipo),
        (389,'422'),(392,'007'),(395,z(seq,6))])
d1=det(2,71,'01','100325',150,'01','1600','00','210325'+'0200'+'000',0,'0')
d2=det(3,72,'04','100325',225,' X','0010','05',z(950,13),5,'1','130325')
t=rec(400,[(1,'9'),(369,z(2,8)),(377,z(375,15)),(392,'007'),(395,z(4,6))])
w('safra_remessa_400.rem',[h,d1,d2,t])
if __name__=='__main__':
    print('dv 71', dv(z(71,9)), soma(z(71,9),9))
    for n in range(1,100):
        if soma(z(n,9),9)%11==0: print('resto 0', n); break
    print('barras', barras(datetime.date(2025,3,10),15000,'7'+ACD+z(71,9)+'2'))

# --- returns: CNAB 400 and CNAB 240
rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,ACD),(47,a('LOJA EXEMPLO LTDA',30)),(77,'422'),(80,a('BANCO SAFRA',15)),
            (95,'110325'),(392,'007'),(395,'000001')])
def ret(seq, nn, code, motivo, venc, credito):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,ACD),(38,a('TIT-'+str(nn),25)),(63,z(nn,9)),(105,motivo),
        (108,'1'),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(15000,13)),(174,'01'),(176,z(150,13)),
        (189,z(10,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(15120,13)),(267,z(120,13)),(280,z(0,13)),
        (296,credito),(395,z(seq,6))])
t9=lambda seq: rec(400,[(1,'9'),(395,z(seq,6))])
r1=ret(2,71,'06','   ','100325','120325')
r2=ret(3,72,'03','029','000000','000000')
r3=ret(4,73,'02','016','100325','000000')
w('safra_retorno_400.ret',[rh,r1,r2,r3,t9(5)])
w('safra_retorno_400_vazio.ret',[rh,t9(2)])
w('safra_retorno_400_motivo_nao_numerico.ret',[rh,r1,r2[:104]+'0X9'+r2[107:],t9(4)])
r240=lambda f: rec(240,f)
fh=r240([(1,'42200000'),(18,'2'),(19,'11222333000181'),(33,'000012345'),(53,'01234'),(58,'5'),(59,z(123456,12)),(71,'6'),
         (73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(144,'11032025'),(158,z(7,6))])
lh=r240([(1,'42200011')])
def T(seq, code, nn, venc, motivos):
    return r240([(1,'42200013'),(9,z(seq,5)),(14,'T'),(16,code),(38,z(nn,9)),(58,'1'),(59,a('NF1001-1',15)),(74,venc),
        (82,z(15000,15)),(106,a('TIT-'+str(nn),25)),(199,z(150,15)),(214,motivos)])
def U(seq, recebido, credito='13032025', letra='U'):
    return r240([(1,'42200013'),(9,z(seq,5)),(14,letra),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),(78,z(recebido,15)),
        (93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'12032025'),(146,credito)])
w('safra_retorno_240.ret',[fh,lh,U(1,999),T(2,'06',71,'10032025','00        '),U(3,15000),U(4,15150),U(5,1,letra='Y'),
    T(6,'03',72,'00000000','29  16    '),U(7,0,'00000000'),r240([(1,'42200015')]),r240([(1,'42299999')])])

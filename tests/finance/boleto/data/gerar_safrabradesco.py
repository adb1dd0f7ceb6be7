# Builds the reference remittance of Safra through Bradesco and its returns under 422 from the
# record positions, independently of the C++ writer and reader.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, soma, fator, dv_geral

def dv_nn(s):
    r=soma(s,7)%11
    return 'P' if r==1 else '0' if r==0 else str(11-r)
def barras(venc, centavos, livre):
    c='2379'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]

CODIGO='12340001234506'
h=rec(400,[(1,'01REMESSA01COBRANCA'),(27,CODIGO),(47,a('LOJA EXEMPLO LTDA',30)),(77,'422'),(80,'BANCO SAFRA'),
           (95,'######'),(392,'007'),(395,'000001')])
def det(seq, nn, ocorr, seu, venc, valor, esp, instr, dias, multa_data, multa, abat):
    return rec(400,[(1,'1'),(2,'01'),(4,'11222333000181'),(18,CODIGO),(63,z(nn,9)),(102,'000'),(106,dias),(108,'1'),
        (109,ocorr),(111,a(seu,10)),(121,venc),(127,z(valor,13)),(140,'237'),(143,'12345'),(148,esp),(150,'N'),
        (151,'020125'),(157,instr),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,multa_data),
        (212,z(multa,4)),(216,z(abat,3)),(219,'01'),(221,z(52998224725,14)),(235,a('JOSé DA CONCEIçãO',40)),
        (275,a('RUA DAS FLORES 100',40)),(315,a('CENTRO',10)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),
        (389,'422'),(392,'007'),(395,z(seq,6))])
d1=det(2,71,'01','TIT-71','100325',150,'01','0010','05','000000',0,0)
d2=det(3,72,'16','TIT-72','200325',225,'XX','0109','00','210325',200,950)
t=rec(400,[(1,'9'),(369,z(2,8)),(377,z(375,15)),(392,'007'),(395,z(4,6))])
w('safrabradesco_remessa_400.rem',[h,d1,d2,t])

rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,CODIGO),(47,a('LOJA EXEMPLO LTDA',30)),(77,'422'),(80,'BANCO SAFRA'),
            (95,'110325'),(392,'007'),(395,'000001')])
def ret(seq, nn, code, motivo, venc, credito):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(38,a('TIT-'+str(nn),25)),(63,z(nn,9)),(105,motivo),(108,'9'),
        (109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(15000,13)),(176,z(150,13)),(189,z(10,13)),
        (215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(15120,13)),(267,z(120,13)),(280,z(0,13)),(296,credito),(395,z(seq,6))])
r1=ret(2,71,'06','000','100325','120325')
r2=ret(3,72,'03','029','000000','000000')
r3=ret(4,73,'17','   ','100325','      ')
t=rec(400,[(1,'9'),(395,z(5,6))])
w('safrabradesco_retorno_400.ret',[rh,r1,r2,r3,t])
w('safrabradesco_retorno_400_banco237.ret',[rh[:76]+'237'+rh[79:],r1,t])
w('safrabradesco_retorno_400_truncado.ret',[rh,r1,r2[:300]])
w('safrabradesco_retorno_400_motivo_nao_numerico.ret',[rh,r1,r2[:104]+'0X9'+r2[107:],r3,t])

if __name__=='__main__':
    print('dv', dv_nn('0925000000071'))
    print('barras', barras(datetime.date(2025,3,10),15000,'1234'+'09'+'25'+z(71,9)+'0012345'+'0'))

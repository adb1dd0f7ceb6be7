# Builds the fixtures of Banco do Brasil through Sicoob from the record positions, independently
# of the C++ writer: the remittance expected from the titles of bancobrasilsicoob_test.cpp (the
# date masked with '#'), a return to read back, and the check digits and barcodes by hand.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), fields[:2])
    return s
def z(v,w): s=str(v); assert len(s)<=w, (s,w); return s.rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
def b(v,w): return v.rjust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def dv(s):
    tot=0; wt=9
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=9 if wt==2 else wt-1
    r=tot%11
    return 0 if r==10 else r
def fator(d): return (d-datetime.date(2000,7,3)).days%9000+1000
def barra(conv,nn,cart,venc,cents):
    s='0019'+z(fator(venc),4)+z(cents,10)+'000000'+conv+nn+cart
    tot=0; wt=2
    for ch in reversed(s):
        tot+=int(ch)*wt; wt=2 if wt==9 else wt+1
    d=11-tot%11
    if d==0 or d>9: d=1
    return s[:4]+str(d)+s[4:]
def m10(s):
    tot=0; wt=2
    for ch in reversed(s):
        p=int(ch)*wt; tot+=p//10+p%10; wt=3-wt
    return (10-tot%10)%10
def linha(bc):
    c1=bc[0:4]+bc[19:24]; c2=bc[24:34]; c3=bc[34:44]
    f=lambda c: c+str(m10(c))
    c1,c2,c3=f(c1),f(c2),f(c3)
    return '%s.%s %s.%s %s.%s %s %s'%(c1[:5],c1[5:],c2[:5],c2[5:],c3[:5],c3[5:],bc[4],bc[5:19])
if __name__=='__main__':
    for conv,nn,cart,venc,cents in [('1234567890','0000123','01',datetime.date(2025,3,10),15000),
                                    ('0000012345','0000001','17',datetime.date(2025,6,30),23499),
                                    ('9876543210','9999999','18',datetime.date(2026,1,15),99999999)]:
        bc=barra(conv,nn,cart,venc,cents); print(conv+nn, dv(conv+nn), bc, linha(bc))

CNPJ='11222333000181'
h=rec(240,[(1,'756'),(4,'00001R0000000'),(19,'1234'),(23,'0054321'),(30,z('001234567',11)),(71,a('LOJA EXEMPLO LTDA',30)),
           (181,'00000007'),(189,'########'),(197,'0'*11)])
def P(n,nn,esp,venc,cents,jcod,jval,ddesc,dval,doc,prot,dias,seu):
    return rec(240,[(1,'00000003'),(9,z(n,5)),(14,'P'),(16,'01'),(41,nn),(58,'9'),(59,esp),(61,'2'),(63,b(seu,15)),
        (78,venc),(86,z(cents,15)),(101,'000000'),(107,'N'),(110,'02012025'),(118,jcod),(119,z(jval,15)),(134,'0'*9),
        (143,ddesc),(151,z(dval,15)),(181,z(0,15)),(196,b(doc,25)),(221,prot),(222,dias),(224,'000009'),(230,'0'*11)])
def Q(n,avt='01',avdoc='0'*14,avnome=''):
    return rec(240,[(1,'00000003'),(9,z(n,5)),(14,'Q'),(16,'01'),(18,'01'),(20,'00052998224725'),(34,b('José da Conceição',40)),
        (74,b('Rua das Flores, 100, Sala 2',40)),(114,b('Centro',15)),(129,'80010000'),(137,b('Curitiba',15)),(152,'PR'),
        (154,avt),(156,avdoc),(170,a(avnome,40))])
w('bbsicoob_remessa_240.rem',[h,
  P(1,'12345678900000001','02','10032025',15000,'3',200,'01032025',500,'NF1001-1','1','05','TIT-1'),Q(2),
  P(3,'12345678900000002','12','20032025',23499,'2',33,'00000000',0,'NF1001-2','0','00','TIT-2'),Q(4,'01','00011144477735','Maria Souza'),
  rec(240,[(1,'00000005'),(18,z(6,6)),(24,z(38499,17)),(41,'000000')])])

fr=rec(240,[(1,'756'),(4,'00001R'),(71,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(158,'000042'),(189,'11032025')])
lr=rec(240,[(1,'75600011T01'),(134,'02'),(136,CNPJ)])
def T(n,code,nn,cart,venc,cents,seu,motivos):
    return rec(240,[(1,'75600013'),(9,z(n,5)),(14,'T'),(16,code),(38,nn),(58,cart),(60,a('NF1001-1',15)),(75,venc),
        (83,z(cents,15)),(106,a(seu,25)),(200,z(150,15)),(215,motivos)])
def U(n,recebido,ocor,credito,juros=0):
    return rec(240,[(1,'75600013'),(9,z(n,5)),(14,'U'),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
        (78,z(recebido,15)),(123,z(0,15)),(138,ocor),(146,credito)])
w('bbsicoob_retorno_240.ret',[fr,lr,
  T(1,'06','00012345678900000001','01','10032025',15000,'TIT-1','01        '),U(2,15100,'11032025','12032025',100),
  T(3,'03','00012345678900000002','01','00000000',23499,'TIT-2','00  45    '),U(4,0,'00000000','00000000'),
  rec(240,[(1,'00000005'),(18,z(6,6))])])

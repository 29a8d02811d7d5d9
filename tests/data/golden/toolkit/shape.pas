unit shape;
//!Shaped Form Region Definition
//!0,0,-3,4,2,0,0,1
//!0,2,1,3,5,0,0,2
end.
